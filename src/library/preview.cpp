// The material image preview: picSmall scrolled inside the viewport PicScroll, and the
// path label of the opened file.

#include "app/frmvode.h"
#include "forms/app.h"
#include "library/core/browser_rules.h"

namespace app {

using forms::skipStep;

namespace {

// The scroll maxima are 16 bits wide: an extent that does not fit keeps the old one.
void setScrollMaximum(forms::ScrollBar& bar, double extentPixels) {
    const std::optional<std::int16_t> maximum = library::scrollMaximumFor(extentPixels);
    if (!maximum) {
        forms::raise(forms::err::overflow, bar.Name());
    }
    bar.setMax(*maximum);
}

} // namespace

void FrmVodE::picSmall_Change() {
    skipStep([&] { setScrollMaximum(VSImage, picSmall.Height()); });
    skipStep([&] { setScrollMaximum(HSImage, picSmall.Width()); });
}

void FrmVodE::picSmall_Click() {}

void FrmVodE::HSImage_Change() {
    picSmall.setLeft(-HSImage.Value());
}

void FrmVodE::HSImage_Scroll() {
    picSmall.setLeft(-HSImage.Value());
}

void FrmVodE::VSImage_Change() {
    picSmall.setTop(-VSImage.Value());
}

void FrmVodE::VSImage_Scroll() {
    picSmall.setTop(-VSImage.Value());
}

void FrmVodE::lblPubPath_DblClick() {
    forms::Clipboard::Clear();
    forms::Clipboard::SetText(forms::Trim(lblPubPath.Caption()));
}

} // namespace app
