// Message boxes on a screen 640 pixels wide (the test runs on an offscreen screen of that
// size, with window frames).
#include "forms/services.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// What the message showed: where it stood, and the label holding its prompt.
struct Shown {
    QRect frame;
    QRect labelInBox;
    QRect boxRect;
    QString labelText;
    QRect labelRoom;
    QRect textRect;
    bool literal = false;
};

// Shows the prompt through the program's message service and reads the box once it is on
// the screen, then presses its button.
std::optional<Shown> showMessage(const QString& prompt) {
    std::optional<Shown> shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        poll.stop();
        // The label whose text is the prompt, with nothing but line breaks added.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            QString text = label->text();
            if (text.remove(QLatin1Char('\n')) != prompt) {
                continue;
            }
            Shown s;
            s.frame = box->frameGeometry();
            s.boxRect = box->rect();
            s.labelInBox = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
            s.labelText = label->text();
            s.labelRoom = label->contentsRect();
            // Written as it is, not read as markup.
            s.literal =
                label->textFormat() == Qt::PlainText ||
                (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
            // Where the label writes its plain text: wrapped at its width where it can
            // break, a word that cannot break running on past the right edge.
            s.textRect = QFontMetrics(label->font())
                             .boundingRect(s.labelRoom, int(label->alignment()) | Qt::TextWordWrap,
                                           label->text());
            shown = s;
        }
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    EXPECT_EQ(forms::qtMessages().msgBox(prompt, forms::mb::okOnly, QStringLiteral("Rarevo")),
              forms::mb::ok);
    return shown;
}

QString repeated(const QString& piece, qsizetype length) {
    QString s;
    while (s.size() < length) {
        s += piece;
    }
    return s.left(length);
}

TEST(SmallScreenMessageTest, APromptWithALongPathFitsOnTheScreenAndShowsEveryCharacter) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.width(), 640) << "run through ctest: the test needs its 640 x 480 screen";

    const QString folder = QStringLiteral("/home/user/rarevo/Support/Materials/Art/");
    const QString longName =
        folder + repeated(QStringLiteral("Weathered_Brick_Wall_"), 300 - folder.size() - 4) +
        QStringLiteral(".jpg");
    const QString manyFolders =
        repeated(QStringLiteral("/Materials"), 296) + QStringLiteral(".jpg");
    const QString markup = QStringLiteral("<b>Wall</b>_");
    const QString markupName =
        folder + markup +
        repeated(QStringLiteral("Weathered_Brick_"), 300 - folder.size() - markup.size() - 4) +
        QStringLiteral(".jpg");
    for (const QString& path : {longName, manyFolders, markupName}) {
        ASSERT_EQ(path.size(), 300);
        SCOPED_TRACE(path.toStdString());
        const QString prompt = QStringLiteral("File exists! Overwrite ") + path + u'?';
        const std::optional<Shown> shown = showMessage(prompt);
        ASSERT_TRUE(shown) << "no label shows the prompt with only line breaks added";
        EXPECT_TRUE(screen.contains(shown->frame))
            << "box " << shown->frame.width() << " x " << shown->frame.height() << " at "
            << shown->frame.x() << "," << shown->frame.y();
        EXPECT_TRUE(shown->boxRect.contains(shown->labelInBox));
        EXPECT_TRUE(shown->literal);
        EXPECT_TRUE(shown->labelRoom.contains(shown->textRect))
            << "text needs " << shown->textRect.width() << " x " << shown->textRect.height()
            << ", label has " << shown->labelRoom.width() << " x " << shown->labelRoom.height()
            << ":\n"
            << shown->labelText.toStdString();
    }
}

} // namespace
