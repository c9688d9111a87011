// The pixel sampler: colours picked from the sampling picture Picture2 and from the
// material image into a palette of ten slots, a slot sent to SketchUp as a coloured
// face, and a click on Picture2 that renames the material and gives its image the
// standard size.

#include "app/frmvode.h"
#include "forms/app.h"
#include "material/material_name.h"
#include "sketchup/console_sends.h"
#include "sketchup/console_service.h"
#include "sketchup/ruby_statements.h"
#include "sketchup/send_support.h"

#include <optional>

namespace app {

using forms::skipStep;

namespace {

constexpr std::int16_t paletteSlots = 10;
constexpr forms::Color emptySlotColour = 0x000000;
const QString neutralCaption = QStringLiteral("Roduvid Uroroz Avoduvi");
const QString samplerTip =
    QStringLiteral("Pick image point to sample pixel color at that image location");
const QString previewTip =
    QStringLiteral(" Preview of material image to save; right-click to send to Sampling Canvas");

// The material image's standard size after a click on the sampler, in pixels; a width
// of exactly keptWidth keeps the size.
constexpr double standardWidth = 245;
constexpr double standardHeight = 200;
constexpr double keptWidth = 300;

// A picture's Point outside the picture reads -1: that is no colour.
std::optional<forms::Color> colourOf(double pointValue) {
    if (pointValue < 0 || pointValue > 0xFFFFFF) {
        return std::nullopt;
    }
    return static_cast<forms::Color>(pointValue);
}

// The colour for a step that shows it; a step without one fails (and is skipped).
forms::Color required(std::optional<forms::Color> colour, const QString& source) {
    if (!colour) {
        forms::raise(forms::err::invalidPropertyValue, source);
    }
    return *colour;
}

QString textOf(forms::Color colour) {
    return QString::fromStdString(sketchup::colourText(colour));
}

// The first empty slot takes the colour's text and shows the colour; with all ten
// slots holding a text nothing changes. No colour fills no slot.
void fillPalette(FrmVodE& w, std::optional<forms::Color> colour) {
    if (!colour) {
        return;
    }
    for (std::int16_t k = 0; k < paletteSlots; ++k) {
        if (w.Text2x(k).Text().isEmpty()) {
            w.Text2x(k).setText(textOf(*colour));
            w.cmdColor(k).setBackColor(*colour);
            return;
        }
    }
}

} // namespace

void FrmVodE::Picture2_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float X,
                                 float Y) {
    skipStep([&] { Frame2.setBackColor(required(colourOf(Picture2.Point(X, Y)), Frame2.Name())); });
}

void FrmVodE::Picture2_MouseDown(std::int16_t /*Button*/, std::int16_t /*Shift*/, float X,
                                 float Y) {
    const std::int32_t point = Picture2.Point(X, Y);
    const std::optional<forms::Color> colour = colourOf(point);
    skipStep([&] { Frame2.setBackColor(required(colour, Frame2.Name())); });
    pixelValuePub = point;
    // "Sample to Image": the material image becomes a plain area of the colour, at its
    // current size. Without a colour it keeps its picture.
    if (ckSample.Value() == 1 && colour) {
        skipStep([&] { picSmall.setPicture(forms::Picture()); });
        skipStep([&] { picSmall.setBackColor(*colour); });
    }
    fillPalette(*this, colour);
}

void FrmVodE::Picture2_Click() {
    // The unique suffix, as a crop appends it: the next counter value with Increment
    // ticked, else the rounded seconds since midnight; the name is cut at its first "_".
    if (Check1.Value() == 1) {
        QString suffix;
        const std::int16_t increment = ckIncrement.Value();
        if (increment == 0) {
            suffix = material::timeSuffix(forms::Timer());
        } else if (increment == 1) {
            // A counter that holds no number (type mismatch) stays as it is.
            skipStep([&] { fCnt = fCnt + forms::Variant(1); });
            // Its change handler takes the counter from the text at once.
            TextLoops.setText(fCnt.toText());
            suffix = QStringLiteral("_") + fCnt.toText();
        }
        textProfileName.setText(material::nameWithSuffix(textProfileName.Text(), suffix));
    }
    if (ckLock.Value() == 0 && picSmall.Width() != keptWidth) {
        picSmall.setWidth(standardWidth);
        picSmall.setHeight(standardHeight);
    }
}

void FrmVodE::Picture2_DblClick() {
    // The mouse-down and the click of the same double click have sampled and renamed.
    const std::optional<forms::Color> colour = colourOf(pixelValuePub.toDouble());
    skipStep([&] { setBackColor(required(colour, Name())); });
    skipStep([&] { Frame2.setBackColor(required(colour, Frame2.Name())); });
    if (ckUseFormCanvas.Value() == 1) {
        skipStep([&] { ckUseFormCanvas_Click(); });
    }
}

void FrmVodE::picSmall_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float X,
                                 float Y) {
    skipStep([&] { Frame2.setBackColor(required(colourOf(picSmall.Point(X, Y)), Frame2.Name())); });
    setCaption(neutralCaption);
    picSmall.setToolTipText(FramePics.Visible()
                                ? samplerTip
                                : forms::numberText(picSmall.Height()) + QStringLiteral("X") +
                                      forms::numberText(picSmall.Width()) + previewTip);
}

void FrmVodE::picSmall_MouseDown(std::int16_t Button, std::int16_t /*Shift*/, float X, float Y) {
    if (Button == 2) {
        // The material image becomes the canvas; the effect base, the undo copy and the
        // pixel buffers keep what they hold.
        PicImage.setWidth(picSmall.Width());
        PicImage.setHeight(picSmall.Height());
        std::optional<forms::Picture> image;
        skipStep([&] { image = picSmall.Image(); });
        if (image) {
            skipStep([&] { PicImage.setPicture(*image); });
            skipStep([&] { setPicture(*image); });
        }
        return;
    }
    if (Button != 1) {
        return;
    }
    if (!FramePics.Visible()) {
        skipStep([&] { cmdColorPick_Click(); });
    }
    const std::optional<forms::Color> colour = colourOf(picSmall.Point(X, Y));
    skipStep([&] { Frame2.setBackColor(required(colour, Frame2.Name())); });
    if (colour) {
        List1.AddItem(textOf(*colour));
    }
    fillPalette(*this, colour);
}

void FrmVodE::cmdColor_Click(std::int16_t Index) {
    // The slot's text as the user left it: a colour triple is typed with its numbers in
    // plain decimal, anything else only ever as a Ruby string.
    sends::runSend([&] {
        sketchup::sendColouredFace(sketchup::consoleTyper(), Text2x(Index).Text().toStdString());
    });
}

void FrmVodE::Command4_Click() {
    // The swatch and pixelValuePub keep the last colour.
    List1.Clear();
    for (std::int16_t k = 0; k < paletteSlots; ++k) {
        Text2x(k).setText(QString());
        cmdColor(k).setBackColor(emptySlotColour);
    }
}

} // namespace app
