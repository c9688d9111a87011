// The thumbnail Image1 beside the name box: the paste, the crop and the open size it by
// the one fit rule and show the material image in it.

#include "app/frmvode.h"
#include "material/thumbnail_fit.h"

namespace app {

void FrmVodE::fitThumbnail(double startWidth, double startHeight, OnFailure onFailure) {
    const auto step = [onFailure](auto&& f) {
        if (onFailure == OnFailure::Skip) {
            forms::skipStep(f);
        } else {
            f();
        }
    };
    const material::ThumbSize size =
        material::fitThumbnail({startWidth, startHeight}, picSmall.Width(), picSmall.Height());
    // Image1 lies in a frame: its size is in twips, and the products of the rule are
    // taken as twips without conversion.
    step([&] { Image1.setWidth(size.width); });
    step([&] { Image1.setHeight(size.height); });
    step([&] { Image1.setPicture(picSmall.Image()); });
}

} // namespace app
