// Linked into a test program together with LeakSanitizer's runtime (-fsanitize=leak):
// the process fails at its exit when memory is lost. Only the allocator is replaced;
// nothing is instrumented, so the program's own libraries are the ordinary ones.

extern "C" {

// Neither the system libraries nor this build keep frame pointers: the slow unwinder
// walks through them, so that a report names the real callers and suppressions see them.
const char* __lsan_default_options() {
    return "fast_unwind_on_malloc=0";
}

// Losses inside the libraries, which no caller can free.
const char* __lsan_default_suppressions() {
    return
        // libxdo reads the keyboard description (XkbGetMap) when a handle starts, frees
        // only its parts and drops the pointer: 72 bytes for each handle, whatever the
        // caller does. The console typer starts one handle for its life (the x11
        // console test counts them).
        "leak:xdo_new_with_opened_display\n"
        // libdbus' memory of Qt's session bus connection, made on Qt's own D-Bus thread
        // and still open at exit; the program itself uses no D-Bus.
        "leak:libdbus-1.so\n";
}

} // extern "C"
