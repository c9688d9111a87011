// A label shows its caption on the lines it has room for.
#include "forms/forms.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString caption =
    QStringLiteral("Last Save: Arch_WeatheredBrickWall_WeatheredBrickWall_North.jpg");

struct Shown {
    QString text;
    bool wraps;
};

Shown shownBy(const forms::Label& label) {
    const auto* widget = qobject_cast<const QLabel*>(label.widget());
    return {widget->text(), widget->wordWrap()};
}

// The caption's start, cut with an ellipsis on the label's one line.
void expectCutOnOneLine(const forms::Label& label) {
    const auto* widget = qobject_cast<const QLabel*>(label.widget());
    const Shown shown = shownBy(label);
    EXPECT_FALSE(shown.wraps);
    ASSERT_TRUE(shown.text.endsWith(QChar(0x2026))) << shown.text.toStdString();
    EXPECT_TRUE(caption.startsWith(shown.text.chopped(1))) << shown.text.toStdString();
    EXPECT_GT(shown.text.size(), 20);
    EXPECT_LE(QFontMetrics(widget->font()).horizontalAdvance(shown.text),
              widget->contentsRect().width());
    EXPECT_EQ(label.Caption(), caption);
}

TEST(LabelTest, AOneLineLabelCutsALongCaptionWhereATallerOneWrapsIt) {
    forms::Form form("FrmLabels");
    forms::Label label(form, "Label2");
    form.Show();
    label.setGeometryTwips(90, 30, 3450, 255); // 230 x 17 pixels: one line
    label.setCaption(caption);
    expectCutOnOneLine(label);

    // Room for a second line: the whole caption, wrapped between words.
    label.setGeometryTwips(90, 30, 3450, 600);
    EXPECT_EQ(shownBy(label).text.toStdString(), caption.toStdString());
    EXPECT_TRUE(shownBy(label).wraps);

    label.setGeometryTwips(90, 30, 3450, 255);
    expectCutOnOneLine(label);

    // A caption that fits shows whole, until a larger font no longer leaves it room.
    label.setGeometryTwips(90, 30, 6000, 255);
    EXPECT_EQ(shownBy(label).text.toStdString(), caption.toStdString());
    forms::Font font = label.Font();
    font.size = 18;
    label.setFont(font);
    expectCutOnOneLine(label);
}

} // namespace
