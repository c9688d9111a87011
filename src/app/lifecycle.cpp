// Start-up, activation and close of the main window.
#include "app/design_builder.h"
#include "app/frmvode.h"
#include "app/startup_timing.h"
#include "forms/app.h"
#include "library/core/library_paths.h"

namespace app {

namespace {

// The handlers below skip a failing step and go on with the next one.
template <class F> void step(F&& f) {
    forms::skipStep(std::forward<F>(f));
}

const char* const builtInPrefixes[] = {
    "BldgFace_", "Art_",  "Fractal_",    "Graffiti_", "Metal_",   "Color_", "Gradient_",
    "Bio_",      "Arch_", "Industrial_", "Material_", "Texture_", "Misc_",
};

const char* const filePatterns[] = {"*.jpg", "*.jpeg", "*.bmp", "*.gif"};

} // namespace

void FrmVodE::applyWindowDesign() {
    forms::ConstructionGuard quiet;
    const design::WindowDesign& d = design::mainWindowDesign();
    setCaption(QString::fromLatin1(d.caption));
    setBackColor(d.backColor);
    setForeColor(d.foreColor);
    setScaleMode(static_cast<std::int16_t>(forms::ScaleMode::Pixels));
    setBorderStyle(1);
    setIcon(designPicture(QStringLiteral("FrmVodE_icon.ico")));
    setClientSizeTwips(d.clientWidthTwips, d.clientHeightTwips);
    // Opens centred on the screen's work area, its frame included.
    setStartUpPosition(2);
}

void FrmVodE::bindLifecycle() {
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Activate = [this] { Form_Activate(); };
    QueryUnload = [this](std::int16_t& cancel, std::int16_t mode) {
        Form_QueryUnload(cancel, mode);
    };
}

void FrmVodE::Form_Load() {
    firstLoad = forms::True;
    ClipwasLast = forms::False;
    step([&] { SetTopMost(*this, forms::True); });
    // The window's twips go into the pixel-scale holder as they are.
    PicImage.setLeft(Left());
    PicImage.setTop(Top());
    step([&] { PicImage.setWidth(Width() - 100); });
    step([&] { PicImage.setHeight(Height()); });
    cmdOpen2Combo_Click();
    if (textProfileName.ListCount() == 0) {
        for (const char* prefix : builtInPrefixes) {
            textProfileName.AddItem(QString::fromLatin1(prefix));
        }
    }
    // File5 still lists the process's current folder with its default pattern. That
    // folder is wherever the program was started, and the first activation opens the
    // library's first file after it: a file here that is no picture is not told.
    {
        HeldOpens untold(*this);
        untold.run([&] { step([&] { File5.setSelected(0, true); }); });
    }
    setPicture(PicImage.Picture());
}

void FrmVodE::Form_Activate() {
    ckIncrement.setValue(1);
    if (Combo5.ListCount() == 0) {
        for (const char* pattern : filePatterns) {
            Combo5.AddItem(QString::fromLatin1(pattern));
        }
    }
    step([&] {
        Combo5.setListIndex(0);
        File5.setPattern(Combo5.Text());
    });
    // The one-time library set-up waits for the first activation in the normal state.
    if (WindowState() != 0 || firstLoad != forms::True) {
        return;
    }
    // The library may spell its folders in another case when copied from elsewhere.
    step([&] {
        Dir5.setPath(library::resolveBelow(forms::App().Path, library::libraryRootFolder));
    });
    AppendSuffixValues();
    // A first library file whose picture cannot be shown is told once the set-up is done.
    HeldOpens held(*this);
    held.run([&] { step([&] { File5.setSelected(0, true); }); });
    setPicture(PicImage.Picture());
    Refresh();
    firstLoad = forms::False;
    startupTiming().mark(QStringLiteral("first activation done"));
    held.tell();
}

void FrmVodE::Form_QueryUnload(std::int16_t& /*Cancel*/, std::int16_t /*UnloadMode*/) {
    // Any close request ends the program at once; nothing is saved.
    forms::End();
}

} // namespace app
