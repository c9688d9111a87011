// The crop by mouse over the canvas: the band Shape1 follows a left-button drag, the
// box Shape2 previews a click-crop, and the release copies the band's rectangle of the
// canvas image into the material image picSmall and its twin picSmall2.

#include "app/canvas/crop_rules.h"
#include "app/design/design_table.h"
#include "app/frmvode.h"
#include "forms/app.h"
#include "material/material_name.h"

#include <utility>

namespace app {

namespace {

constexpr std::int16_t leftButton = 1;
constexpr std::int16_t rightButton = 2;

canvas::Band bandOf(const forms::Shape& shape) {
    return {shape.Left(), shape.Top(), shape.Width(), shape.Height()};
}

// The click-crop size as the text boxes give it: height from TextCrop(0), width from
// TextCrop(1), each the number its text starts with.
struct ClickSize {
    double height;
    double width;
};
ClickSize clickSizeOf(const FrmVodE& window) {
    return {forms::Val(window.TextCrop(0).Text()), forms::Val(window.TextCrop(1).Text())};
}

// Whether a crop can take the click size. The release gives the material image picSmall
// the typed numbers as its size, in its viewport's units, and the box makes whole pixels
// of them: the size is checked as the box will take it.
canvas::ClickSizeRefusal clickSizeRefusal(const FrmVodE& window, const ClickSize& size) {
    const forms::Container& viewport = window.picSmall.container();
    const forms::Canvas::Limits& limits = forms::Canvas::limits();
    return canvas::clickCropSizeRefusal(viewport.lengthToWholePixelsY(size.height),
                                        viewport.lengthToWholePixelsX(size.width), limits.maxSide,
                                        limits.maxPixels);
}

} // namespace

void FrmVodE::Form_MouseDown(std::int16_t Button, std::int16_t /*Shift*/, float X, float Y) {
    doNotClip = forms::False;
    m_clickSizeRefused = false;

    if (Button == rightButton) {
        if (!Frame4.Visible()) {
            forms::MsgBox(QStringLiteral("Exiting Crop; Showing Frames"));
            Shape1.setVisible(false);
            doNotClip = forms::True;
            if (!FrShowFrames(0).Visible()) {
                FrShowFrames(0).setVisible(true);
                FrShowFrames(0).setLeft(60);
                FrShowFrames(0).setTop(60);
            }
            forms::skipStep([&] { cmdShowFrames_Click(); });
        } else {
            forms::MsgBox(QStringLiteral("Exiting Crop"));
            Shape1.setVisible(false);
            doNotClip = forms::True;
        }
        // The message box takes the pointer while it is open: a left release then never
        // reaches the canvas. So the crop ends here, as its release would end it, and the
        // title leaves the crop's readout; a release that does come later copies nothing.
        zippo = forms::False;
        xs = 0;
        ys = 0;
        setCaption(QString::fromLatin1(design::mainWindowDesign().caption));
        return;
    }

    if (Button == leftButton) {
        const ClickSize size = clickSizeOf(*this);
        const canvas::ClickSizeRefusal refusal = clickSizeRefusal(*this, size);
        if (refusal != canvas::ClickSizeRefusal::None) {
            // No crop starts: no band, and the box that a click would take is gone too.
            m_clickSizeRefused = true;
            Shape1.setVisible(false);
            Shape2.setVisible(false);
            const forms::Canvas::Limits& limits = forms::Canvas::limits();
            forms::MsgBox(canvas::clickSizeMessage(refusal, limits.maxSide, limits.maxPixels));
            return;
        }
        xs = X;
        ys = Y;
        Shape2.setVisible(false);
        Shape1.setVisible(true);
        Shape1.setLeft(xs.toDouble());
        Shape1.setTop(ys.toDouble());
        Shape1.setHeight(size.height);
        Shape1.setWidth(size.width);
        zippo = forms::True;
    }
}

void FrmVodE::Form_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float X, float Y) {
    setMousePointer(forms::vbDefault);
    FrameRGBFX2.setBackColor(0x000000);

    // Other handlers, the release included, may run here; read every member afresh after.
    forms::DoEvents();

    if (forms::GetAsyncKeyState(forms::vkEscape) == forms::keyPressedSinceLastPoll) {
        Shape1.setVisible(false);
        doNotClip = forms::True;
        return;
    }

    const bool cropping = zippo.toBool();
    if (!cropping) {
        // The box that a click here would take; none for a size that a click refuses.
        const ClickSize size = clickSizeOf(*this);
        const bool takes = clickSizeRefusal(*this, size) == canvas::ClickSizeRefusal::None;
        Shape2.setVisible(takes);
        if (takes) {
            Shape2.setLeft(X);
            Shape2.setTop(Y);
            Shape2.setHeight(size.height);
            Shape2.setWidth(size.width);
        }
    }

    // The band follows the pointer on every move, hidden or not, from the last start.
    const canvas::Band before = bandOf(Shape1);
    const canvas::Band after = canvas::stretchBand(before, xs.toDouble(), ys.toDouble(), X, Y);
    if (after != before) {
        Shape1.Move(after.left, after.top, after.width, after.height);
    }

    setCaption(cropping ? canvas::dragCaption(X, Y, static_cast<float>(Shape1.Width()),
                                              static_cast<float>(Shape1.Height()))
                        : canvas::hoverCaption(X, Y));
}

// The moves poll Escape, but a press made while the pointer stands still, or one that a
// poll took before the drag's press was handled (the press waited while the user's input
// was held), would find no poll to see it. So Escape pressed in the window between the
// press and the release cancels the crop as the poll does: the band hides and the release
// copies nothing.
void FrmVodE::Form_KeyDown(std::int16_t& KeyCode, std::int16_t /*Shift*/) {
    if (KeyCode == forms::vkEscape && zippo.toBool()) {
        Shape1.setVisible(false);
        doNotClip = forms::True;
    }
}

void FrmVodE::Form_MouseUp(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                           float /*Y*/) {
    zippo = forms::False;
    if (std::exchange(m_clickSizeRefused, false)) {
        return; // the press started no crop
    }
    try {
        if (!doNotClip) {
            const bool keep = ckKeep.Value() == 1;
            const bool lock = ckLock.Value() == 1;
            if (!keep) {
                picSmall.setPicture(forms::Picture());
                picSmall2.setPicture(forms::Picture());
            }
            const canvas::Band band = bandOf(Shape1);
            const auto copyBand = [&](forms::PictureBox& box) {
                // 1:1 from the canvas image; parts of the band beyond the image copy
                // nothing and keep the box's cleared background.
                box.PaintPicture(PicImage.Picture(), 0, 0, band.width, band.height, band.left,
                                 band.top, band.width, band.height);
                box.Refresh();
            };
            if (!lock && !keep) {
                // Width and height at once: the new width with the old height could make
                // an image larger than a box holds, though the band's own size fits.
                const auto takeBandSize = [&](forms::PictureBox& box) {
                    const forms::Container& in = box.container();
                    box.setGeometryTwips(box.leftTwips(), box.topTwips(),
                                         in.lengthToTwipsX(band.width),
                                         in.lengthToTwipsY(band.height));
                };
                takeBandSize(picSmall);
                takeBandSize(picSmall2);
                copyBand(picSmall);
                copyBand(picSmall2);
            } else if (lock && !keep) {
                // The material image keeps its size: a larger band is cut at its edges.
                picSmall.setAutoSize(false);
                copyBand(picSmall);
                copyBand(picSmall2);
                picSmall.setAutoSize(true);
            }
            Refresh();
            fitThumbnail(band.width / 2, band.height / 2, OnFailure::Raise);
        }

        Shape1.setVisible(false);
        xs = 0;
        ys = 0;

        // The next name suffix, also after a cancelled crop and with Keep ticked.
        QString suffix;
        const std::int16_t increment = ckIncrement.Value();
        if (increment == 0) {
            suffix = material::timeSuffix(forms::Timer());
        } else if (increment == 1) {
            fCnt = fCnt + forms::Variant(1);
            // Its change handler takes the counter from the text at once.
            TextLoops.setText(fCnt.toText());
            suffix = QStringLiteral("_") + fCnt.toText();
        }
        textProfileName.setText(material::nameWithSuffix(textProfileName.Text(), suffix));
    } catch (const forms::Error& e) {
        forms::MsgBox(e.description + QStringLiteral(": open file or paste image"));
    }
}

} // namespace app
