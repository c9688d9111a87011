#include "material/thumbnail_fit.h"

namespace material {

ThumbSize fitThumbnail(ThumbSize start, double pictureWidth, double pictureHeight) {
    // The order matters: each test sees what the previous steps left, so a tall or
    // wide picture can be enlarged first and reduced afterwards.
    ThumbSize t = start;
    const ThumbSize enlarged{1.5 * pictureWidth, 1.5 * pictureHeight};
    const ThumbSize reduced{0.4 * pictureWidth, 0.4 * pictureHeight};
    if (t.height < 350) {
        t = enlarged;
    }
    if (t.width < 350) {
        t = enlarged;
    }
    if (t.height > 350) {
        t = reduced;
    }
    if (t.width > 650) {
        t = reduced;
    }
    if (t.width > 400) {
        t.width = 350;
    }
    if (t.height > 300) {
        t.height = 300;
    }
    return t;
}

} // namespace material
