// The image gradient: the gradient picture (pic2grad) laid over the base (pic1grad) in a
// ramp along one direction, in the blend box picDest, which then becomes the canvas.
// The three boxes have one size (paste and open size them together), so every blend lays
// the matching part of the gradient picture over the base without scaling.

#include "app/frmvode.h"
#include "fxpanel/core/alpha_blend.h"
#include "fxpanel/core/gradient_ramp.h"

namespace app {

using forms::skipStep;

namespace {

bool isSet(forms::Flag flag) {
    return flag != forms::False;
}

// A picture already of the box's size, opaque and in the persistent image's format, is
// its own stretch: the box shares it instead of drawing a copy of the same pixels.
bool coversBoxAsItIs(const forms::PictureBox& box, const forms::Picture& picture) {
    const QImage& image = picture.image();
    return !image.isNull() && image.format() == QImage::Format_RGB32 &&
           image.size() == box.clientPixelSize();
}

} // namespace

void FrmVodE::StretchPictureToBox(forms::PictureBox& Box, const forms::Picture& Pic) {
    if (coversBoxAsItIs(Box, Pic)) {
        Box.setPicture(Pic);
    } else {
        skipStep([&] { Box.PaintPicture(Pic, 0, 0, Box.ScaleWidth(), Box.ScaleHeight()); });
        skipStep([&] { Box.setPicture(Box.Image()); });
    }
    Box.Refresh();
}

void FrmVodE::cmdGradV_Click(std::int16_t Index) {
    if (Index == 0) {
        gradHpub = forms::True;
        gradVpub = forms::False;
        optDirection(0).setValue(true);
    } else if (Index == 1) {
        gradVpub = forms::True;
        gradHpub = forms::False;
        optDirection(1).setValue(true);
    }
    // The unstretched pictures, drawn again by every render.
    m_fx.gradPic1 = pic1grad.Picture();
    m_fx.gradPic2 = pic2grad.Picture();
    StretchPictureToBox(pic1grad, pic1grad.Picture());
    StretchPictureToBox(pic2grad, pic2grad.Picture());
    // From here on picDest's picture is the base, stretched to the blend box.
    StretchPictureToBox(picDest, pic1grad.Picture());
    chkStretch_Click();
    // Selecting the direction sets the sliders' range (and may move a slider); the start
    // slider then renders once more in the new direction.
    if (optDirection(1).Value()) {
        cmbDirection.setListIndex(1);
    }
    if (optDirection(0).Value()) {
        cmbDirection.setListIndex(0);
    }
    hStart_Scroll();
}

void FrmVodE::chkStretch_Click() {
    pic1grad.setPicture(m_fx.gradPic1);
    pic2grad.setPicture(m_fx.gradPic2);
    if (chkStretch.Value() == 1) {
        StretchPictureToBox(pic1grad, pic1grad.Picture());
        StretchPictureToBox(pic2grad, pic2grad.Picture());
    }
    RenderGradientBlend();
    picDest.Refresh();
}

void FrmVodE::cmbDirection_Click() {
    cmbDirection_Change();
}

void FrmVodE::cmbDirection_Change() {
    // Both sliders range over the blend box along the direction; a slider beyond its new
    // maximum moves to it.
    double length = 0;
    switch (cmbDirection.ListIndex()) {
    case 0:
        length = picDest.ScaleWidth();
        break;
    case 1:
        length = picDest.ScaleHeight();
        break;
    default:
        return;
    }
    skipStep([&] { hStart.setMax(forms::CInt(length)); });
    skipStep([&] { hEnd.setMax(forms::CInt(length)); });
}

void FrmVodE::hStart_Change() {
    RenderGradientBlend();
}

void FrmVodE::hStart_Scroll() {
    hStart_Change();
}

void FrmVodE::hEnd_Change() {
    RenderGradientBlend();
}

void FrmVodE::hEnd_Scroll() {
    hEnd_Change();
}

void FrmVodE::RenderGradientBlend() {
    // picDest back to the stretched base: what was blended before is gone.
    picDest.Cls();
    pic1grad.setPicture(m_fx.gradPic1);
    if (chkStretch.Value() == 1) {
        StretchPictureToBox(pic1grad, m_fx.gradPic1);
        StretchPictureToBox(pic2grad, m_fx.gradPic2);
    }
    AlphaGradient(picDest, picDest.ScaleWidth(), picDest.ScaleHeight(), pic2grad,
                  pic2grad.ScaleWidth(), pic2grad.ScaleHeight(), hStart.Value(), hEnd.Value(),
                  cmbDirection.ListIndex());
    PicImage.Refresh();
    picDest.Refresh();
}

void FrmVodE::AlphaGradient(forms::PictureBox& Dest, double DestWidth, double DestHeight,
                            forms::PictureBox& Src, double SrcWidth, double SrcHeight,
                            double StartPos, double EndPos, double Direction) {
    // The surfaces are taken at the first blend, so a render without any blend leaves
    // the destination's image as it is. A surface that cannot be had stays empty, and
    // every blend over it is refused.
    pixels::View to;
    pixels::ConstView from;
    bool taken = false;
    const fxpanel::RampRequest ramp{DestWidth, DestHeight, SrcWidth, SrcHeight,
                                    StartPos,  EndPos,     Direction};
    fxpanel::forEachRampBlend(ramp, [&](const fxpanel::RampBlend& blend) {
        if (!taken) {
            taken = true;
            skipStep([&] {
                to = Dest.hDC().view();
                from = Src.hDC().constView();
            });
        }
        fxpanel::alphaBlend(to, blend.to, from, blend.from, BlendValue(blend.alpha));
    });
    if (taken) {
        Dest.hDC().update();
    }
    // The blend becomes the canvas.
    skipStep([&] { PicImage.setPicture(Dest.Image()); });
    PicImage.Refresh();
    skipStep([&] { setPicture(Dest.Image()); });
}

std::int32_t FrmVodE::BlendValue(double Alpha) {
    return fxpanel::blendValue(Alpha);
}

void FrmVodE::cmdSwapPic_Click(std::int16_t Index) {
    switch (Index) {
    case 0:
        // PicSwap1 and PicSwap2 size themselves to the pictures they hold.
        skipStep([&] { PicSwap1.setPicture(pic1grad.Picture()); });
        skipStep([&] { PicSwap2.setPicture(pic2grad.Picture()); });
        pic1grad.setPicture(PicSwap2.Picture());
        pic2grad.setPicture(PicSwap1.Picture());
        pic1grad.Refresh();
        pic2grad.Refresh();
        break;
    case 1:
        skipStep([&] { pic1grad.setPicture(picSmall.Image()); });
        pic1grad.Refresh();
        break;
    case 2:
        skipStep([&] { pic2grad.setPicture(picSmall.Image()); });
        pic2grad.Refresh();
        break;
    default:
        break;
    }
    cmdGradV_Click(1);
}

void FrmVodE::cmdGradReset_Click() {
    pic2grad.setPicture(Picture6.Picture());
    pic2grad.Refresh();
    cmdGradV_Click(1);
}

void FrmVodE::ckGradPic_Click(std::int16_t Index) {
    // The shown check box loads the gradient picture, its hidden twin the base; both keep
    // their backup in Picture5.
    forms::PictureBox* box = Index == 0 ? &pic2grad : Index == 1 ? &pic1grad : nullptr;
    if (box == nullptr) {
        return;
    }
    const std::int16_t value = ckGradPic(Index).Value();
    if (value == 1) {
        Picture5.setPicture(box->Picture());
        Picture5.Refresh();
        // A file that cannot be read leaves the picture as it was; no file at all (an
        // empty path) clears it.
        skipStep([&] { box->setPicture(forms::LoadPicture(PubPath.toText())); });
        cmdGradV_Click(isSet(gradHpub) ? 0 : 1);
    } else if (value == 0) {
        box->setPicture(Picture5.Picture());
        box->Refresh();
        // Redrawn in the direction last rendered; nothing before the first render.
        if (isSet(gradVpub)) {
            cmdGradV_Click(1);
        } else if (isSet(gradHpub)) {
            cmdGradV_Click(0);
        }
    }
}

} // namespace app
