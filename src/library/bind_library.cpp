// Wires the handlers of the library browser, the open, naming and counter, and the
// preview to their controls.

#include "app/frmvode.h"
#include "library/fast_save.h"

namespace app {

// Each event slot gets a lambda that captures this and forwards to the handler of the same name,
// so the form must still exist whenever one of these controls raises an event.
void FrmVodE::bindLibrary() {
    // Library browser
    Drive5.Change = [this] { Drive5_Change(); };
    Dir5.Change = [this] { Dir5_Change(); };
    Dir5.Click = [this] { Dir5_Click(); };
    Combo5.Change = [this] { Combo5_Change(); };
    Combo5.Click = [this] { Combo5_Click(); };
    Combo5.EditDone = [this] { Combo5_EditDone(); };
    // cmdMatDirs is a control array: its Click carries the index of the pressed button, which
    // cmdMatDirs_Click maps to a category folder (0..9) and ignores otherwise.
    cmdMatDirs.on(&forms::CommandButton::Click,
                  [this](std::int16_t Index) { cmdMatDirs_Click(Index); });
    cmdBackDir.Click = [this] { cmdBackDir_Click(); };
    cmdRefreshFile.Click = [this] { cmdRefreshFile_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    // EntriesRead fires whenever the file list has read its folder, whatever caused the read, and
    // its handler is the one writer of the list's count caption.
    File5.EntriesRead = [this] { File5_EntriesRead(); };

    // Opening a library file
    File5.Click = [this] { File5_Click(); };

    // Naming and counter
    cmdOpen2Combo.Click = [this] { cmdOpen2Combo_Click(); };
    textProfileName.Click = [this] { textProfileName_Click(); };
    textProfileName.DblClick = [this] { textProfileName_DblClick(); };
    // TextLoops_Change also runs when code writes TextLoops, as the highest-suffix scan does when
    // ckIncrement is set.
    TextLoops.Change = [this] { TextLoops_Change(); };
    UpDown4.DownClick = [this] { UpDown4_DownClick(); };
    UpDown4.UpClick = [this] { UpDown4_UpClick(); };
    cmdResetfCnt.Click = [this] { cmdResetfCnt_Click(); };
    ckIncrement.Click = [this] { ckIncrement_Click(); };
    // ckGetCount decides whether RefreshFileList runs the highest-suffix scan at all; ckIncrement
    // decides whether that scan writes the counter.
    ckGetCount.Click = [this] { ckGetCount_Click(); };

    // Material image preview
    picSmall.Change = [this] { picSmall_Change(); };
    picSmall.Click = [this] { picSmall_Click(); };
    HSImage.Change = [this] { HSImage_Change(); };
    HSImage.Scroll = [this] { HSImage_Scroll(); };
    VSImage.Change = [this] { VSImage_Change(); };
    VSImage.Scroll = [this] { VSImage_Scroll(); };
    lblPubPath.DblClick = [this] { lblPubPath_DblClick(); };

    // Fast Save
    bindFastSave(*this);
}

} // namespace app
