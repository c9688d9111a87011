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
#include <random>

namespace {

// What the message showed: where it stood, its OK button, and the label holding its
// prompt.
struct Shown {
    QRect frame;
    QRect okOnScreen;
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
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        // The label of the prompt: the one whose text starts as the prompt does.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !prompt.startsWith(label->text().left(8))) {
                continue;
            }
            Shown s;
            s.frame = box->frameGeometry();
            s.okOnScreen = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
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
        ok->click();
    });
    poll.start();
    EXPECT_EQ(forms::qtMessages().msgBox(prompt, forms::mb::okOnly, QStringLiteral("Rarevo")),
              forms::mb::ok);
    return shown;
}

// The prompt as a box shows it: U+009C, which Qt's text drawing takes as the end of the
// text, as a broken character.
QString asShown(const QString& prompt) {
    return QString(prompt).replace(QChar(0x9C), QChar::ReplacementCharacter);
}

std::string sizeText(const QRect& r) {
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " +
           std::to_string(r.x()) + "," + std::to_string(r.y());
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
    // A name holding U+009C (valid UTF-8, C2 9C): all of it shows.
    const QString controlName = folder + QStringLiteral("Brick\u009CWall_") +
                                repeated(QStringLiteral("Weathered_"), 300 - folder.size() - 15) +
                                QStringLiteral(".jpg");
    for (const QString& path : {longName, manyFolders, markupName, controlName}) {
        ASSERT_EQ(path.size(), 300);
        SCOPED_TRACE(path.toStdString());
        const QString prompt = QStringLiteral("File exists! Overwrite ") + path + u'?';
        const std::optional<Shown> shown = showMessage(prompt);
        ASSERT_TRUE(shown) << "no label shows the prompt";
        EXPECT_EQ(QString(shown->labelText).remove(u'\n'), asShown(prompt))
            << "more than line breaks added";
        EXPECT_TRUE(screen.contains(shown->frame)) << "box " << sizeText(shown->frame);
        EXPECT_TRUE(shown->boxRect.contains(shown->labelInBox));
        EXPECT_TRUE(shown->literal);
        EXPECT_TRUE(shown->labelRoom.contains(shown->textRect))
            << "text needs " << shown->textRect.width() << " x " << shown->textRect.height()
            << ", label has " << shown->labelRoom.width() << " x " << shown->labelRoom.height()
            << ":\n"
            << shown->labelText.toStdString();
    }
}

// Random bytes read as Windows-1252 text: what a settings file of garbage gives.
QString randomText(qsizetype length) {
    std::mt19937 bytes(29);
    QString text;
    while (text.size() < length) {
        const QChar c(char16_t(bytes() & 0xFF));
        text += c.isNull() ? QChar(u' ') : c;
    }
    return text;
}

TEST(SmallScreenMessageTest, AMessageTallerThanTheScreenShowsItsStartAndEndWithinIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.height(), 480) << "run through ctest: the test needs its 640 x 480 screen";

    QString sixtyLines = QStringLiteral("These prefixes cannot begin a file name:");
    for (int i = 0; i < 60; ++i) {
        sixtyLines += QStringLiteral("\nMetal/Rust_%1_").arg(i);
    }
    const QString question = QStringLiteral("File exists! Overwrite ") +
                             repeated(QStringLiteral("/Materials"), 4000) +
                             QStringLiteral("/Rusty_Plate_7.jpg?");
    const QString garbage = QStringLiteral("These prefixes cannot begin a file name:\n") +
                            randomText(20 * 1024) + QStringLiteral("\nLast line.");
    for (const QString& prompt : {sixtyLines, question, garbage}) {
        SCOPED_TRACE(prompt.left(60).toStdString());
        const std::optional<Shown> shown = showMessage(prompt);
        ASSERT_TRUE(shown) << "no label shows the prompt's start";
        EXPECT_TRUE(screen.contains(shown->frame)) << "box " << sizeText(shown->frame);
        EXPECT_TRUE(screen.contains(shown->okOnScreen)) << "OK " << sizeText(shown->okOnScreen);
        EXPECT_TRUE(shown->boxRect.contains(shown->labelInBox));
        // The start and the end of the prompt, what is left out marked where it was.
        const QStringList lines = shown->labelText.split(u'\n');
        const qsizetype marker = lines.indexOf(QStringLiteral("\u2026"));
        if (marker <= 0) {
            ADD_FAILURE() << "no line \"\u2026\" after the start:\n"
                          << shown->labelText.left(300).toStdString();
            continue;
        }
        const QString start = lines.mid(0, marker).join(QString());
        const QString end = lines.mid(marker + 1).join(QString());
        EXPECT_GT(start.size(), 20);
        EXPECT_TRUE(asShown(prompt).remove(u'\n').startsWith(start)) << start.toStdString();
        EXPECT_TRUE(asShown(prompt).endsWith(end)) << end.toStdString();
        EXPECT_TRUE(end.endsWith(prompt.right(10))) << end.toStdString();
    }
}

} // namespace
