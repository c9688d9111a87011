/*
 * Builds the start-up splash and counts it down before the main window appears. The constructor
 * lays out the picture and labels, starts a 100 ms timer and binds the Load, Click and Timer
 * events. Form_Load fills in the caption, version and date, centres the form and starts the splash
 * timing. Each tick adds one to xt, and the eleventh tick unloads the splash and shows the main
 * window. A click on the form or on Label1 switches the timer off or on, so the count pauses or
 * resumes, and Label1 names what the next click will do.
 */
#include "app/splash.h"

#include "app/design_builder.h"
#include "app/frmvode.h"
#include "app/startup_timing.h"
#include "forms/app.h"

namespace app {

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;

// Sets a label's position in twips, its caption, fore colour and tool tip, always on a black back.
// The tool tip defaults to an empty string.
void place(forms::Label& label, int left, int top, int width, int height, const char* caption,
           std::uint32_t fore, const char* toolTip = "") {
    label.setGeometryTwips(left, top, width, height);
    label.setCaption(QString::fromUtf8(caption));
    label.setForeColor(fore);
    label.setBackColor(black);
    label.setToolTipText(QString::fromUtf8(toolTip));
}

} // namespace

frmFanfaroPRAX::frmFanfaroPRAX()
    : forms::Form(QStringLiteral("frmFanfaroPRAX")), Timer1(*this, QStringLiteral("Timer1")),
      lblTitle(*this, QStringLiteral("lblTitle")), Label3(*this, QStringLiteral("Label3")),
      Label2(*this, QStringLiteral("Label2")), Label1(*this, QStringLiteral("Label1")),
      lblVersion(*this, QStringLiteral("lblVersion")),
      lblDisclaimer(*this, QStringLiteral("lblDisclaimer")) {
    {
        // All design properties are set inside this scope; the events are bound only after it
        // closes.
        forms::ConstructionGuard quiet;
        setCaption(QStringLiteral("Form1"));
        setBorderStyle(0);
        setBackColor(black);
        setScaleMode(static_cast<std::int16_t>(forms::ScaleMode::Twips));
        setClientSizeTwips(6795, 6945);
        setPicture(designPicture(QStringLiteral("frmFanfaroPRAX.jpg")));
        place(lblTitle, 75, 6615, 3885, 300, "Brenmoor", white,
              "Rarevo Rizovev Ivorovi: texture sampling for SketchUp");
        // The font is read, changed and written back whole, so the label keeps its other font
        // settings.
        forms::Font titleFont = lblTitle.Font();
        titleFont.size = 12;
        lblTitle.setFont(titleFont);
        place(Label3, 90, 6330, 1695, 195, "", white);
        place(Label2, 4710, 1095, 1845, 195, "SketchUp Model Example", 0x0000FF,
              "Models, materials and Ruby Console tools for SketchUp");
        place(Label1, 30, 5430, 2025, 225, "Click splashscreen to view", 0x8080FF);
        place(lblVersion, 90, 5850, 3885, 225, "Version", 0xFF80FF);
        place(lblDisclaimer, 90, 6090, 1110, 225, "March 2016", white);
    }
    // The timer counts from here: a timer set up while the form is being built stays
    // stopped.
    Timer1.setInterval(100);
    Timer1.setEnabled(true);
    Load = [this] { Form_Load(); };
    Click = [this] { Form_Click(); };
    Label1.Click = [this] { Label1_Click(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
}

frmFanfaroPRAX::~frmFanfaroPRAX() = default;

void frmFanfaroPRAX::Form_Load() {
    // App().Title is set in runProgram before the splash is built, so it is already filled in when
    // Load runs.
    setCaption(QStringLiteral("About ") + forms::App().Title);
    lblVersion.setCaption(QStringLiteral("Version %1.%2.%3")
                              .arg(forms::App().Major)
                              .arg(forms::App().Minor)
                              .arg(forms::App().Revision));
    // Centred: top first, then left, in screen twips.
    forms::skipStep([&] { setTop(forms::Screen::Height() / 2 - Height() / 2); });
    // For example, a screen 19200 twips wide and a form 6800 wide give 9600 − 3400 = 6200.
    forms::skipStep([&] { setLeft(forms::Screen::Width() / 2 - Width() / 2); });
    Label3.setCaption(forms::dateTimeText(forms::Now()));
    startupTiming().splashStarted();
}

void frmFanfaroPRAX::Timer1_Timer() {
    forms::skipStep([&] { xt = forms::addInt(xt, 1); });
    // Clicks waiting on the splash run here, between ticks.
    forms::DoEvents();
    // At 100 ms a tick, this comes about 1.1 s after the timer starts, plus any time it was
    // paused. A click handled by DoEvents on this tick does not stop the unload, because the check
    // runs after it anyway.
    if (xt == 11) {
        // Unloading stops the timer; then the main window is created, loaded and shown.
        Timer1.setEnabled(false);
        unloadForm();
        startupTiming().splashEnded();
        FrmVodE::instance().Show();
        startupTiming().mark(QStringLiteral("main window shown"));
    }
}

// The timer's own Enabled state is the only record of whether the count is paused.
void frmFanfaroPRAX::Form_Click() {
    if (Timer1.Enabled()) {
        Timer1.setEnabled(false);
        Label1.setCaption(QStringLiteral("Click splashscreen to proceed"));
    } else {
        Timer1.setEnabled(true);
        Label1.setCaption(QStringLiteral("Click splashscreen to view"));
    }
}

// A click on the label does the same as a click on the form.
void frmFanfaroPRAX::Label1_Click() {
    Form_Click();
}

} // namespace app
