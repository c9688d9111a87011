#pragma once

#include "app/canvas/crop_rules.h"

namespace app {
class FrmVodE;
}

namespace app::canvas {

// Sizes the thumbnail Image1 by the fit rule from the proposed start size (twips) and
// the material image picSmall, then shows picSmall's persistent image in it. Used by
// the paste, the crop and the open. A failing step is skipped, or, for a caller that
// handles its own errors (the crop's release), raised.
enum class OnFailure { Skip, Raise };
void fitThumbnailOf(FrmVodE& window, ThumbSize start, OnFailure onFailure = OnFailure::Skip);

} // namespace app::canvas
