# Tests of the X11 layer: the Ruby Console typed for real into a stand-in window
# (whose lines a real Ruby runs), and the global Escape poll. Label x11.
add_executable(rarevo_window_standin ${CMAKE_CURRENT_LIST_DIR}/x11/window_standin.cpp)
target_link_libraries(rarevo_window_standin PRIVATE PkgConfig::RAREVO_XLIBS)
set_target_properties(rarevo_window_standin PROPERTIES AUTOMOC OFF)

rarevo_test(rarevo_x11_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/x11/x11_console_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/x11/x11_key_poll_test.cpp
    LIBS rarevo_x11 rarevo_rubyscript
    X11)
add_dependencies(rarevo_x11_test rarevo_window_standin)
target_compile_definitions(rarevo_x11_test PRIVATE
    RAREVO_STANDIN_RB="${PROJECT_SOURCE_DIR}/tests/sketchup/sketchup_standin.rb"
    RAREVO_WINDOW_STANDIN="$<TARGET_FILE:rarevo_window_standin>")
