// Every caption and text of the windows, and the widest text that a handler writes into
// them, shows whole in its control: measured with the font that the widget really has,
// against the room in which the widget lays the text out.
#include "app/splash.h"
#include "app/zformum.h"
#include "app_fixture.h"
#include "library/core/browser_rules.h"
#include "library/fast_save_rules.h"
#include "sketchup/ruby_statements.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <map>
#include <set>

namespace app {
namespace {

const QString designFace = QStringLiteral("Liberation Sans Narrow");

// Where a text can lie in its widget without being cut or scrolled, in widget pixels. A
// text box clips its line to its inside and centres it there, so only the glyphs' ink has
// to fit its height (a box of 13 pixels still shows its digits whole).
struct Room {
    QRect clip;
    QRect line;
    bool inkOnly = false;
};

// The room of a line edit without a frame of the style's: QLineEdit::paintEvent clips to
// its inside less the text margins and writes the line 2 pixels in from either side,
// keeping one pixel after the text for the cursor.
Room lineRoom(QRect inside) {
    return {inside, inside.adjusted(2, 0, -3, 0), true};
}

Room roomOf(forms::Control& control) {
    QWidget* widget = control.widget();
    if (auto* button = dynamic_cast<forms::ButtonControl*>(&control)) {
        return {button->captionRect(), button->captionRect()};
    }
    if (auto* frame = dynamic_cast<forms::Frame*>(&control)) {
        return {frame->captionRect(), frame->captionRect()};
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return {label->contentsRect(), label->contentsRect()};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        return lineRoom(edit->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                            .marginsRemoved(edit->textMargins()));
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The combo box places its frameless line edit on the style's edit field.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        return lineRoom(combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo));
    }
    ADD_FAILURE() << "no room known for " << control.Name().toStdString();
    return {};
}

// The texts that a control shows now: caption, text and list entries.
QStringList textsOf(const forms::Control& control) {
    QStringList texts;
    if (auto* button = dynamic_cast<const forms::ButtonControl*>(&control)) {
        texts << button->Caption();
    } else if (auto* label = dynamic_cast<const forms::Label*>(&control)) {
        texts << label->Caption();
    } else if (auto* frame = dynamic_cast<const forms::Frame*>(&control)) {
        texts << frame->Caption();
    } else if (auto* box = dynamic_cast<const forms::TextBox*>(&control)) {
        texts << box->Text();
    } else if (auto* combo = dynamic_cast<const forms::ComboBox*>(&control)) {
        texts << combo->Text();
        for (std::int32_t i = 0; i < combo->ListCount(); ++i) {
            texts << combo->List(i);
        }
    }
    texts.removeAll(QString());
    return texts;
}

QString nameOf(const forms::Control& control) {
    return control.Index() < 0 ? control.Name()
                               : QStringLiteral("%1(%2)").arg(control.Name()).arg(control.Index());
}

void collect(forms::Container& container, std::vector<forms::Control*>& into) {
    for (forms::Control* child : container.children()) {
        into.push_back(child);
        if (auto* inner = dynamic_cast<forms::Container*>(child)) {
            collect(*inner, into);
        }
    }
}

std::vector<forms::Control*> controlsOf(forms::Form& form) {
    std::vector<forms::Control*> all;
    collect(form, all);
    return all;
}

// Measures texts in their controls and keeps those that do not show whole.
class Measure {
public:
    void check(forms::Control& control, const QString& text) {
        ++m_measured;
        QWidget* widget = control.widget();
        const QFont font = widget->font();
        if (const QString family = QFontInfo(font).family(); family != designFace) {
            m_otherFaces.insert(nameOf(control) + QStringLiteral(": ") + family);
        }
        const QFontMetricsF fm(font, widget);
        const Room room = roomOf(control);
        bool fits = fm.horizontalAdvance(text) <= room.line.width();
        if (room.inkOnly) {
            // Centred as QLineEdit centres its line; the ink must lie inside the clip.
            const QFontMetrics lineMetrics(font, widget);
            const int lineHeight =
                std::max(lineMetrics.boundingRect(text).height(), lineMetrics.height());
            const int top = room.clip.y() + (room.clip.height() - lineHeight + 1) / 2;
            const QRect ink = lineMetrics.tightBoundingRect(text).translated(
                room.line.x(), top + lineMetrics.ascent());
            fits = fits && room.clip.contains(ink);
        } else {
            fits = fits && fm.height() <= room.line.height();
        }
        if (!fits) {
            m_misfits.insert({nameOf(control), text});
            m_details.push_back(QStringLiteral("%1: \"%2\" needs %3 x %4 px, has %5 x %6")
                                    .arg(nameOf(control), text)
                                    .arg(fm.horizontalAdvance(text))
                                    .arg(fm.height())
                                    .arg(room.line.width())
                                    .arg(room.line.height())
                                    .toStdString());
        }
    }
    void checkShown(forms::Control& control) {
        for (const QString& text : textsOf(control)) {
            check(control, text);
        }
    }
    void checkShown(const std::vector<forms::Control*>& controls) {
        for (forms::Control* control : controls) {
            checkShown(*control);
        }
    }

    int measured() const { return m_measured; }
    // Controls whose font is another face than the one asked for, with that face.
    QStringList otherFaces() const { return {m_otherFaces.begin(), m_otherFaces.end()}; }
    const std::set<std::pair<QString, QString>>& misfits() const { return m_misfits; }
    std::string details() const {
        std::string all;
        for (const std::string& d : m_details) {
            all += d + "\n";
        }
        return all;
    }

private:
    int m_measured = 0;
    std::set<QString> m_otherFaces;
    std::set<std::pair<QString, QString>> m_misfits;
    std::vector<std::string> m_details;
};

// What cannot show whole at the design size in any face that can still be read; each of
// these controls is hidden, lies outside its window or is only a coloured marker. The
// test holds them to not fitting, so a text that comes to fit leaves this list.
const std::set<std::pair<QString, QString>> cannotFit = {
    // Graphical option buttons of 8 x 10 pixels, whose face is their back colour.
    {QStringLiteral("optUnits(0)"), QStringLiteral("Option1")},
    {QStringLiteral("optUnits(1)"), QStringLiteral("Option1")},
    {QStringLiteral("optUnits(2)"), QStringLiteral("Option1")},
    // Hidden buttons of 17 and 14 pixels.
    {QStringLiteral("cmdOpen2Combo"), QStringLiteral("Command11")},
    {QStringLiteral("cmdListHigh"), QStringLiteral("Command11")},
    // A button of 30 pixels below the visible part of its frame.
    {QStringLiteral("Command1"), QStringLiteral("Command1")},
    // The never-visible twin check box, 11 pixels wide.
    {QStringLiteral("ckGradPic(1)"), QStringLiteral("Image")},
    // A frame 5 pixels wide, left of the window's client area.
    {QStringLiteral("Frame1(0)"), QStringLiteral("Frame1")},
    // The colour markers beside the form-gradient sliders, 5 pixels square.
    {QStringLiteral("FrameRGBInfo(0)"), QStringLiteral("Frame9")},
    {QStringLiteral("FrameRGBInfo(1)"), QStringLiteral("Frame9")},
    {QStringLiteral("FrameRGBInfo(2)"), QStringLiteral("Frame9")},
    {QStringLiteral("FrameRGBInfo(3)"), QStringLiteral("Frame9")},
    {QStringLiteral("FrameRGBInfo(4)"), QStringLiteral("Frame9")},
    {QStringLiteral("FrameRGBInfo(5)"), QStringLiteral("Frame9")},
};

using Captions = WindowTest;

TEST_F(Captions, EveryTextOfTheMainWindowShowsWholeInItsControl) {
    Measure measure;
    FrmVodE w;
    const std::vector<forms::Control*> controls = controlsOf(w);
    ASSERT_EQ(controls.size(), 273u);
    // The design's texts, then what loading and activating write (the name prefixes, the
    // patterns, the count caption) and the full pattern list of the toggle.
    measure.checkShown(controls);
    w.Show();
    measure.checkShown(controls);
    w.Command2_Click();
    measure.checkShown(w.Combo5);

    // The widest texts of the handlers that the window cannot reach here.
    measure.check(w.Label8(46), library::countCaption(32767));
    measure.check(w.Label8(46), library::fastsave::savedCountCaption(32767));
    measure.check(w.Label8(0), forms::numberText(32767) + QStringLiteral(" Files"));
    measure.check(w.Label8(1), QStringLiteral("Sent: ") + forms::numberText(32767));
    // The counter box as Get Count and the user fill it, up to the highest count.
    for (const int count : {0, 5000, 19999, 32767}) {
        w.TextLoops.setText(forms::numberText(count));
        measure.checkShown(w.TextLoops);
    }
    for (std::int16_t k = 0; k < 10; ++k) {
        measure.check(w.Text2x(k), QString::fromStdString(sketchup::colourText(0xFFFFFF)));
    }
    // Fast Save's label at 10 points: the widest name of 18 characters that the program
    // makes from a built-in prefix, the counter and a pattern's extension.
    const QStringList prefixes = {QStringLiteral("BldgFace_"), QStringLiteral("Industrial_"),
                                  QStringLiteral("Graffiti_"), QStringLiteral("Material_"),
                                  QStringLiteral("Gradient_")};
    for (const QString& prefix : prefixes) {
        for (const QString& pattern : library::fullPatternList()) {
            const QString extension = library::fastsave::extensionOf(pattern);
            const qsizetype digits = 18 - prefix.size() - extension.size();
            if (digits < 1) {
                continue;
            }
            const QString name = prefix + QString(digits, QLatin1Char('0'));
            ASSERT_EQ(library::fastsave::lastSaveFontSize(name, pattern), 10.0);
            forms::Font font = w.Label2(1).Font();
            font.size = library::fastsave::lastSaveFontSize(name, pattern);
            w.Label2(1).setFont(font);
            measure.check(w.Label2(1), library::fastsave::lastSaveText(name, pattern));
        }
    }

    EXPECT_GT(measure.measured(), 150);
    EXPECT_EQ(measure.otherFaces(), QStringList());
    EXPECT_EQ(measure.misfits(), cannotFit) << measure.details();
}

// Fast Save's label holds one line: a saved name too long for it shows its start on that
// line, cut with an ellipsis, never moved to a second line that the label cannot show.
TEST_F(Captions, LastSaveShowsTheStartOfALongNameOnTheLabelsLine) {
    FrmVodE w;
    w.Show();
    auto* label = qobject_cast<QLabel*>(w.Label2(1).widget());
    ASSERT_NE(label, nullptr);
    const QString pattern = QStringLiteral("*.jpg");
    const QString ellipsis = QString(QChar(0x2026));
    for (const qsizetype length : {19, 42, 120}) {
        SCOPED_TRACE(length);
        QString name = QStringLiteral("Arch_");
        while (name.size() < length) {
            name += QStringLiteral("WeatheredBrickWall_");
        }
        name.truncate(length);
        forms::Font font = w.Label2(1).Font();
        font.size = library::fastsave::lastSaveFontSize(name, pattern);
        w.Label2(1).setFont(font);
        w.Label2(1).setCaption(library::fastsave::lastSaveText(name, pattern));
        EXPECT_EQ(w.Label2(1).Caption(),
                  QStringLiteral("Last Save: ") + name + QStringLiteral(".jpg"));

        // What the label writes on its line fits there whole.
        const QString shown = label->text();
        Measure measure;
        measure.check(w.Label2(1), shown);
        EXPECT_TRUE(measure.misfits().empty()) << measure.details();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Last Save: ") + name.left(19)))
            << shown.toStdString();
        if (length == 19) {
            EXPECT_EQ(shown, w.Label2(1).Caption());
        } else {
            ASSERT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
            EXPECT_TRUE(w.Label2(1).Caption().startsWith(shown.chopped(1))) << shown.toStdString();
        }
    }
}

TEST_F(Captions, EveryTextOfTheSplashShowsWholeInItsLabel) {
    Measure measure;
    frmFanfaroPRAX splash;
    const std::vector<forms::Control*> controls = controlsOf(splash);
    measure.checkShown(controls);
    // The date and time at their widest in every month, the version, and both texts of
    // the pause label.
    for (int month = 1; month <= 12; ++month) {
        for (const QTime time : {QTime(12, 58, 58), QTime(23, 58, 58)}) {
            m_services.clock.dateTime = QDateTime(QDate(2016, month, 28), time);
            splash.Form_Load();
            measure.checkShown(splash.Label3);
        }
    }
    measure.checkShown(splash.lblVersion);
    splash.Form_Click();
    EXPECT_EQ(splash.Label1.Caption(), QStringLiteral("Click splashscreen to proceed"));
    measure.checkShown(splash.Label1);
    splash.Form_Click();
    measure.checkShown(splash.Label1);

    EXPECT_EQ(measure.measured(), 5 + 24 + 3);
    EXPECT_EQ(measure.otherFaces(), QStringList());
    EXPECT_TRUE(measure.misfits().empty()) << measure.details();
}

TEST_F(Captions, TheUserManualButtonsShowTheirCaptions) {
    Measure measure;
    zFormUM form;
    measure.checkShown(controlsOf(form));
    EXPECT_EQ(measure.measured(), 2);
    EXPECT_EQ(measure.otherFaces(), QStringList());
    EXPECT_TRUE(measure.misfits().empty()) << measure.details();
}

} // namespace
} // namespace app
