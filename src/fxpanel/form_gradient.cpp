// The form gradient: two colours from six sliders, painted as bands over the canvas on
// the window's own surface; the painted window image becomes the canvas holder's picture.

#include "app/frmvode.h"
#include "forms/app.h"
#include "fxpanel/core/form_gradient_rules.h"

namespace app {

using forms::skipStep;

void FrmVodE::RS_Change() {
    UpdateFormGradient();
}
void FrmVodE::GS_Change() {
    UpdateFormGradient();
}
void FrmVodE::BS_Change() {
    UpdateFormGradient();
}
void FrmVodE::RF_Change() {
    UpdateFormGradient();
}
void FrmVodE::GF_Change() {
    UpdateFormGradient();
}
void FrmVodE::BF_Change() {
    UpdateFormGradient();
}

void FrmVodE::ckFormDirection_Click() {
    // Nothing to do: the next paint reads the box.
}

void FrmVodE::UpdateFormGradient() {
    // Every paint starts from the canvas picture, never from the previous gradient: while
    // the window still shows the last paint, the picture it was painted over comes back.
    if (Picture().sharesImageWith(m_fx.formGradientShown)) {
        setPicture(m_fx.formGradientBase);
    }
    const forms::Picture canvas = Picture();
    Cls();
    m_fx.gradRedStart = fxpanel::sliderComponent(RS.Value());
    m_fx.gradGreenStart = fxpanel::sliderComponent(GS.Value());
    m_fx.gradBlueStart = fxpanel::sliderComponent(BS.Value());
    m_fx.gradRedEnd = fxpanel::sliderComponent(RF.Value());
    m_fx.gradGreenEnd = fxpanel::sliderComponent(GF.Value());
    m_fx.gradBlueEnd = fxpanel::sliderComponent(BF.Value());
    FormGradient(*this, m_fx.gradRedStart, m_fx.gradGreenStart, m_fx.gradBlueStart, m_fx.gradRedEnd,
                 m_fx.gradGreenEnd, m_fx.gradBlueEnd);
    // The painted window image (canvas and gradient) becomes the canvas holder's picture
    // and the window's own, so that what wipes the window's drawings (a new canvas
    // colour) leaves the gradient that a crop takes on show. The window holds it under a
    // picture of its own, and the panel keeps the canvas under the paint while the window
    // shows that picture: once Retain or any other step gives the window another picture,
    // the next paint starts from that one (setPicture).
    skipStep([&] {
        const forms::Picture painted = Image();
        const forms::Picture shown(painted.image());
        PicImage.setPicture(painted);
        m_fx.formGradientShown = shown;
        m_fx.formGradientBase = canvas;
        setPicture(shown);
    });
    PicImage.Refresh();
}

void FrmVodE::setPicture(const forms::Picture& picture) {
    // A picture other than the painted gradient: the next paint starts from it, so the
    // canvas under the last paint and the painted image are let go (each as large as the
    // window's image, up to the picture limit). A copy: the picture given may be one of
    // the two let go.
    const forms::Picture shown = picture;
    if (!shown.sharesImageWith(m_fx.formGradientShown)) {
        m_fx.formGradientBase = forms::Picture();
        m_fx.formGradientShown = forms::Picture();
    }
    forms::Form::setPicture(shown);
}

void FrmVodE::FormGradient(forms::Form& TheForm, std::int16_t& RedStart, std::int16_t& GreenStart,
                           std::int16_t& BlueStart, std::int16_t& RedEnd, std::int16_t& GreenEnd,
                           std::int16_t& BlueEnd) {
    // The change per band; a difference beyond 16 bits leaves its step at 0.
    const double RedStep = fxpanel::bandStep(RedStart, RedEnd).value_or(0);
    const double GreenStep = fxpanel::bandStep(GreenStart, GreenEnd).value_or(0);
    const double BlueStep = fxpanel::bandStep(BlueStart, BlueEnd).value_or(0);

    // A 2-pixel pen drawn inside each box, copied over what is there, kept in the
    // window's image. These settings stay on the window.
    TheForm.setAutoRedraw(true);
    TheForm.setDrawStyle(6);
    TheForm.setDrawMode(13);
    TheForm.setScaleMode(3);
    TheForm.setDrawWidth(2);

    // The band colour at line index L: the start colour at L = 0, the finish colour at
    // L = 1024, and on past it in the same direction. A component that does not fit
    // 16 bits keeps the previous band's value.
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
    const auto bandColor = [&](double L) {
        red = fxpanel::bandComponent(RedStart, L, RedStep).value_or(red);
        green = fxpanel::bandComponent(GreenStart, L, GreenStep).value_or(green);
        blue = fxpanel::bandComponent(BlueStart, L, BlueStep).value_or(blue);
        return forms::RGB(fxpanel::composedComponent(red), fxpanel::composedComponent(green),
                          fxpanel::composedComponent(blue));
    };
    // The screen width in twips, taken as pixels: every band reaches far past the window's
    // right (or bottom) edge.
    const double W = forms::Screen::Width();
    const std::int16_t direction = ckFormDirection.Value();
    if (direction == 0) {
        // 1024 bands by row, from 40 % of the way to the finish colour at the top.
        for (int Y = 0; Y <= 1023; ++Y) {
            const forms::Color color = bandColor(Y + 410);
            skipStep([&] { TheForm.Line(0, Y, W, Y - 1, color, forms::LineBox::Box); });
        }
    } else if (direction == 1) {
        // 1524 bands by column: each box adds its right edge as a new column; its left
        // and top edges are painted over by every later box.
        for (int X = 0; X <= 1523; ++X) {
            const forms::Color color = bandColor(X - 14);
            skipStep([&] { TheForm.Line(0, 0, X - 1, W, color, forms::LineBox::Box); });
        }
    }
}

} // namespace app
