// The two contrast buttons of the FX grid and the colour helpers. The contrast works on
// the canvas itself, through the scratch box Picture1b: it takes no undo snapshot and
// does not retain.

#include "app/frmvode.h"
#include "forms/app.h"
#include "fxpanel/core/colour.h"
#include "fxpanel/core/pixel_rules.h"
#include "fxpanel/panel_steps.h"

#include <optional>

namespace app {

using forms::skipStep;

namespace {

// The percentage P holds: a number, or text taken as the number it spells when it is
// one as a whole; nothing for other text.
std::optional<double> percentOf(const forms::Variant& P) {
    try {
        return P.toDouble();
    } catch (const forms::Error&) {
        return std::nullopt;
    }
}

// Every pixel of the canvas through the contrast of P, in the scratch box; then the
// canvas and the window take it. Each pixel depends on its own value alone, so one table
// of 256 values serves all three channels of every pixel.
void contrastPass(FrmVodE& w, const forms::Variant& P) {
    // An empty canvas has nothing to change (its box's background never reaches it).
    if (!fxpanel::hasPicture(w.PicImage.Picture())) {
        w.setMousePointer(forms::vbDefault);
        return;
    }
    const fxpanel::ToneTable table = fxpanel::contrastTable(percentOf(P));
    // The result is complete in the scratch box before any picture of the canvas changes;
    // a step that fails here ends the pass with the canvas as it was.
    const bool passed = skipStep([&] {
        w.Picture1b.setPicture(w.PicImage.Picture());
        // The scratch box's image as the pass found it, held while its own image is
        // replaced by the result.
        const forms::Picture source = w.Picture1b.Image();
        forms::DeviceContext dc = w.Picture1b.hDC();
        if (fxpanel::applyToneTable(source.constView(), dc.overwriteAll(), table) !=
            fxpanel::Status::done) {
            forms::raise(forms::err::invalidPicture, QStringLiteral("Contrast"));
        }
        dc.update();
    });
    w.setMousePointer(forms::vbDefault);
    if (!passed) {
        return;
    }
    skipStep([&] { w.Picture1b.setVisible(false); });
    skipStep([&] { w.Picture1b.Refresh(); });
    skipStep([&] { w.PicImage.setPicture(w.Picture1b.Image()); });
    skipStep([&] { w.setPicture(w.Picture1b.Image()); });
    skipStep([&] { w.Refresh(); });
}

} // namespace

void FrmVodE::cmdCont_Click() {
    forms::Variant P = 50;
    skipStep([&] {
        P = forms::InputBox(QStringLiteral("Enter contrast percent (-100>+100)"),
                            QStringLiteral("Contrast Percentage"), QStringLiteral("50"));
    });
    // Cleared or cancelled.
    if (P.isText() && P.toText().isEmpty()) {
        setMousePointer(forms::vbDefault);
        return;
    }
    setMousePointer(forms::vbHourglass);
    contrastPass(*this, P);
}

void FrmVodE::cmdCont33_Click() {
    setMousePointer(forms::vbHourglass);
    const forms::Variant P = std::int16_t{30};
    contrastPass(*this, P);
    setMousePointer(forms::vbDefault);
}

std::int16_t FrmVodE::GetRed(std::int32_t Color) {
    return fxpanel::GetRed(Color);
}

std::int16_t FrmVodE::GetGreen(std::int32_t Color) {
    return fxpanel::GetGreen(Color);
}

std::int16_t FrmVodE::GetBlue(std::int32_t Color) {
    return fxpanel::GetBlue(Color);
}

void FrmVodE::ByteMe(std::int16_t& TempVar) {
    fxpanel::ByteMe(TempVar);
}

} // namespace app
