// The batch sends and the SuperBatch panel on the main window, with a recording
// console and a scripted clock, key poll and event loop: pauses take no real time.
#include "app/frmvode.h"
#include "forms/app.h"
#include "forms/testing/scripted_services.h"
#include "forms/user_mouse.h"
#include "platform/x11/recording_console_typer.h"
#include "sketchup/console_service.h"
#include "sketchup/standin_records.h"
#include "support/unreadable_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

using app::FrmVodE;
using standin::Record;

const std::string opening = "(model = Sketchup::active_model)\r(model.entities.count)\r"
                            "(materials = model.materials)\r";
const QString selectDirectory =
    QStringLiteral("Select image directory before sending materials to SketchUp");
const QString sendStopped = QStringLiteral(
    "The send to SketchUp stopped: the Ruby Console lost the keyboard focus or was closed, or a "
    "key could not be typed. SketchUp may hold part of the send.");

std::string addLines(const std::string& quotedName, const std::string& quotedPath) {
    return "(material = nil)\r(material = materials.add " + quotedName +
           ")\r(material.texture = " + quotedPath + ")\r";
}

class BatchSends : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        fake.clock.seconds = 43200.0; // noon
        fake.clock.advancePerRead = 0.25;
        fake.events.everyTime = [this] {
            // What was typed when the program yielded, for each yield of a pause.
            if (fake.events.waits > int(yields.size())) {
                yields.push_back(console.blocks.size());
                captions.push_back(window.Label8(1).Caption());
            }
            if (fake.events.calls > 10000) {
                throw std::runtime_error("a pause never ended");
            }
            if (!atYield.empty()) {
                auto step = std::move(atYield.front());
                atYield.erase(atYield.begin());
                step();
            }
        };
    }

    std::string path(const QString& name) const { return dir(name).toStdString(); }
    QString dir(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }

    // A small JPEG by default: BatchSend opens each file it sends, and a file whose
    // picture cannot be shown is told once the batch ends.
    QString makeFile(const QString& name, const QByteArray& bytes = smallJpeg()) {
        QFile file(dir(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray smallJpeg() {
        QImage image(6, 5, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return bytes;
    }

    void showFolder(const QString& path) {
        window.File5.setPattern(QStringLiteral("*.jpg"));
        window.File5.setPath(path);
    }

    void askSize(const char* text, int unit) {
        window.ckSize.setValue(1);
        window.TextMatSize.setText(QString::fromUtf8(text));
        window.optUnits(std::int16_t(unit)).setValue(true);
    }

    // Pauses of one file: how many yields saw `blocks` blocks typed.
    int yieldsWith(std::size_t blocks) const {
        return int(std::count(yields.begin(), yields.end(), blocks));
    }

    QTemporaryDir folder;
    forms::testing::ScriptedServices fake;
    FrmVodE window;
    platform::RecordingConsoleTyper console;
    sketchup::ConsoleTyperScope consoleScope{console};
    std::vector<std::size_t> yields;
    std::vector<QString> captions;
    // Run once each, at the first yields of the batch.
    std::vector<std::function<void()>> atYield;
};

TEST_F(BatchSends, BatchSendTypesEveryFileOfTheListWithTheSizeBeforeThePause) {
    for (const char* name : {"a.jpg", "B.JPG", "c.jpg.jpg", "d.png"}) {
        makeFile(QString::fromUtf8(name));
    }
    showFolder(folder.path());
    ASSERT_EQ(window.File5.ListCount(), 3);
    askSize("5", 1);

    window.Command10.setEnabled(true);
    window.Command10.userClick();

    EXPECT_EQ(console.activations, 1);
    // The pattern's extension comes off exactly in case: B.JPG keeps it, c.jpg.jpg loses
    // both.
    const std::string size = "(material.texture.size=60)\r";
    EXPECT_EQ(console.typed(), opening + addLines("\"a\"", "\"" + path("a.jpg") + "\"") + size +
                                   opening + addLines("\"B.JPG\"", "\"" + path("B.JPG") + "\"") +
                                   size + opening +
                                   addLines("\"c\"", "\"" + path("c.jpg.jpg") + "\"") + size);
    // One pause of one second after each file's size block.
    EXPECT_EQ(yieldsWith(3), 3);
    EXPECT_EQ(yieldsWith(6), 3);
    EXPECT_EQ(yieldsWith(9), 3);
    EXPECT_EQ(yields.size(), 9u);
    EXPECT_EQ(fake.events.longestWait, std::chrono::milliseconds(10));
    EXPECT_EQ(window.textProfileName.Text(), QStringLiteral("c"));
    EXPECT_EQ(window.PubPath.toText(), dir(QStringLiteral("c.jpg.jpg")));
}

TEST_F(BatchSends, SuperBatchSendsEachEntryAsItsOwnPathWithTheSizeAfterThePause) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("wood.jpg")));
    const QStringList entries = {
        makeFile(QStringLiteral("Wood \"oak\".jpg")),
        // Four characters are cut: the dot of ".jpeg" stays.
        makeFile(QStringLiteral("#{`touch x`}.jpeg")),
        // A folder named like its file: the path is the entry itself.
        makeFile(QStringLiteral("wood.jpg/wood.jpg")),
        // Nothing left of the name but a material with the empty name.
        makeFile(QStringLiteral(".jpg")),
    };
    for (const QString& e : entries) {
        window.List2.AddItem(QStringLiteral("  ") + e + QStringLiteral(" "));
    }
    askSize("5", 2);

    window.Command13_Click();

    const std::string size = "(material.texture.size=196.85)\r";
    EXPECT_EQ(console.typed(),
              opening + addLines(R"("Wood \"oak\"")", R"(")" + path(R"(Wood \"oak\".jpg)") + "\"") +
                  size + opening +
                  addLines(R"("\#{`touch x`}.")", "\"" + path(R"(\#{`touch x`}.jpeg)") + "\"") +
                  size + opening + addLines(R"("wood")", "\"" + path("wood.jpg/wood.jpg") + "\"") +
                  size + opening + addLines(R"("")", "\"" + path(".jpg") + "\"") + size);
    // The pause comes between the add block and the size block.
    EXPECT_EQ(yieldsWith(2), 4);
    EXPECT_EQ(yieldsWith(5), 4);
    EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 4"));

    // Ruby reads every name and path back as they are.
    std::vector<Record> expected;
    const char* names[] = {"Wood \"oak\"", "#{`touch x`}.", "wood", ""};
    for (int i = 0; i < 4; ++i) {
        expected.push_back({"add", names[i]});
        expected.push_back({"texture", entries[i].toStdString(), names[i]});
        expected.push_back({"size", "196.85", names[i]});
    }
    EXPECT_EQ(standin::effects(standin::runTyped(console.typed())), expected);
}

TEST_F(BatchSends, SentCountFollowsEachFileAndStartsAgainWithTheNextRun) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        window.List2.AddItem(makeFile(QString::fromUtf8(name)));
    }
    window.Command13_Click();
    EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 3"));
    // Shown during the pauses of files 1, 2 and 3 (four yields each).
    const std::vector<QString> firstRun = {"Sent: 0", "Sent: 1", "Sent: 2"};
    for (int file = 0; file < 3; ++file) {
        EXPECT_EQ(captions.at(std::size_t(file * 4)), firstRun[std::size_t(file)]);
    }

    captions.clear();
    yields.clear();
    fake.events.waits = 0;
    window.List2.RemoveItem(2);
    window.Command13_Click();
    EXPECT_EQ(captions.front(), QStringLiteral("Sent: 3")); // kept until the first file is sent
    EXPECT_EQ(captions.back(), QStringLiteral("Sent: 1"));
    EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 2"));
}

TEST_F(BatchSends, EscapeEndsOnlyThePauseUnderWay) {
    for (const char* name : {"a.jpg", "b.jpg"}) {
        window.List2.AddItem(makeFile(QString::fromUtf8(name)));
    }
    // Pressed at the first yield and held: the next poll sees the press, later polls
    // only a key that is down.
    atYield.push_back([this] { fake.keys.keyDown(forms::vkEscape); });
    window.Command13_Click();
    EXPECT_EQ(yieldsWith(2), 1);
    EXPECT_EQ(yieldsWith(4), 4);
    EXPECT_EQ(console.blocks.size(), 4u);
    EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 2"));
}

TEST_F(BatchSends, PauseLastsItsTimeAlsoAcrossMidnight) {
    struct Case {
        double start;
        bool superBatch;
        int yields;
    } cases[] = {
        {43200.0, false, 3}, {43200.0, true, 4}, {86399.5, false, 3},
        {86399.5, true, 4},  {86399.9, true, 4}, {0.0, true, 4},
    };
    for (const auto& c : cases) {
        fake.clock.seconds = c.start;
        fake.events.waits = 0;
        fake.events.everyTime = [this] {
            // The timer restarts at 0 at midnight.
            if (fake.clock.seconds >= 86400.0) {
                fake.clock.seconds -= 86400.0;
            }
            if (fake.events.waits > 100) {
                throw std::runtime_error("the pause did not end");
            }
        };
        if (c.superBatch) {
            window.PauseTime2();
        } else {
            window.PauseTime();
        }
        EXPECT_EQ(fake.events.waits, c.yields) << c.start;
    }
}

TEST_F(BatchSends, AVanishedFileOrATooShortNameIsSkippedAndTheBatchGoesOn) {
    const QString a = makeFile(QStringLiteral("a.jpg"));
    const QString shortName = makeFile(QStringLiteral("a.j"));
    const QString c = makeFile(QStringLiteral("c.jpg"));
    for (const QString& e : {a, dir(QStringLiteral("gone.jpg")), shortName, c}) {
        window.List2.AddItem(e);
    }
    window.Command13_Click();
    EXPECT_EQ(console.typed(), opening + addLines("\"a\"", "\"" + a.toStdString() + "\"") +
                                   opening + addLines("\"c\"", "\"" + c.toStdString() + "\""));
    EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 2"));
    EXPECT_TRUE(fake.messages.shown.empty());

    // BatchSend: a file deleted after the list was read.
    console.blocks.clear();
    const QString b = makeFile(QStringLiteral("b.jpg"));
    showFolder(folder.path());
    ASSERT_EQ(window.File5.ListCount(), 3);
    QFile::remove(b);
    window.Command10_Click();
    EXPECT_EQ(console.typed(), opening + addLines("\"a\"", "\"" + a.toStdString() + "\"") +
                                   opening + addLines("\"c\"", "\"" + c.toStdString() + "\""));
}

TEST_F(BatchSends, DuringABatchOtherSendsAndListChangesAreRefused) {
    for (const char* name : {"a.jpg", "b.jpg"}) {
        window.List2.AddItem(makeFile(QString::fromUtf8(name)));
    }
    showFolder(folder.path());
    window.PubPath = dir(QStringLiteral("a.jpg"));
    atYield.push_back([this] {
        window.textProfileName.setText(QStringLiteral("Other"));
        window.Command6_Click();
        window.Command7_Click();
        window.Command10_Click();
        window.Command13_Click();
        window.Command15_Click();
        window.List2.setListIndex(1);
        window.List2_DblClick();
    });
    window.Command13_Click();
    EXPECT_EQ(console.activations, 1);
    EXPECT_EQ(console.typed(), opening + addLines("\"a\"", "\"" + path("a.jpg") + "\"") + opening +
                                   addLines("\"b\"", "\"" + path("b.jpg") + "\""));
    EXPECT_EQ(window.List2.ListCount(), 2);
    EXPECT_TRUE(fake.messages.shown.empty());

    // Once the batch has ended they work again.
    window.Command15_Click();
    EXPECT_EQ(window.List2.ListCount(), 0);
}

// An entry whose picture cannot be shown is sent under its own path all the same
// (SketchUp may read it) while PubPath stays with the picture shown. The batch tells
// only its last open's failure, once it has ended.
TEST_F(BatchSends, EntriesThatCannotBeShownAreSentAndOnlyTheLastFailureIsTold) {
    struct Case {
        const char* folder;
        QStringList broken;
        const char* told;  // the file whose failure is told, if any
        const char* shown; // the last file opened, the one PubPath keeps
    };
    const Case cases[] = {
        {"first", {"a.jpg", "c.jpg"}, "c.jpg", "b.jpg"},
        {"second", {"a.jpg", "b.jpg"}, nullptr, "c.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        console.blocks.clear();
        fake.messages.shown.clear();
        ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromUtf8(c.folder)));
        const QString sub = QString::fromUtf8(c.folder) + u'/';
        for (const QString name : {"a.jpg", "b.jpg", "c.jpg"}) {
            makeFile(sub + name,
                     c.broken.contains(name) ? QByteArray("not a picture") : smallJpeg());
        }
        showFolder(dir(sub));
        if (c.told) {
            fake.messages.expectMsgBox(unreadable::messageFor(dir(sub + QString::fromUtf8(c.told)),
                                                              unreadable::noPictureReason()));
        }
        window.Command10_Click();
        std::string expected;
        for (const char* name : {"a", "b", "c"}) {
            expected += opening + addLines("\"" + std::string(name) + "\"",
                                           "\"" + path(sub + name + ".jpg") + "\"");
        }
        EXPECT_EQ(console.typed(), expected);
        EXPECT_EQ(fake.messages.shown.size(), c.told ? 1u : 0u);
        EXPECT_EQ(window.PubPath.toText(), dir(sub + QString::fromUtf8(c.shown)));
    }
}

// The batch holds the failures of its own opens only. What the user opens during one of
// its pauses is told as that action tells it (Open Picture at once, the refresh when it
// ends), and neither hides nor stands in for the batch's own last failure.
TEST_F(BatchSends, TheBatchHoldsTheFailuresOfItsOwnOpensOnly) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("elsewhere")));
    const QString unreadablePicture = makeFile(QStringLiteral("elsewhere/x.jpg"), "no picture");
    const QString goodPicture = makeFile(QStringLiteral("elsewhere/y.jpg"));
    const auto openPicture = [&](const QString& path) {
        fake.dialogs.expectOpen(path);
        window.Command23.userClick();
    };
    struct Case {
        const char* what;
        const char* brokenEntry;    // the batch's entry whose picture cannot be shown
        std::size_t actAfterBlocks; // the user acts in the pause after this many blocks
        std::function<void(const QString& batchFolder)> act;
        std::function<QString(const QString& batchFolder)> told; // the one message
        bool toldDuringThePause;
    };
    const Case cases[] = {
        {"Open Picture of a file that cannot be shown, during the first pause", nullptr, 2,
         [&](const QString&) { openPicture(unreadablePicture); },
         [&](const QString&) { return unreadablePicture; }, true},
        {"a refresh whose last open fails, during the first pause", nullptr, 2,
         [&](const QString& batchFolder) {
             makeFile(batchFolder + QStringLiteral("a.jpg"), "no picture any more");
             window.cmdRefreshFile.userClick();
         },
         [&](const QString& batchFolder) { return dir(batchFolder + QStringLiteral("a.jpg")); },
         true},
        {"Open Picture of a good file after the batch's last open failed", "b.jpg", 4,
         [&](const QString&) { openPicture(goodPicture); },
         [&](const QString& batchFolder) { return dir(batchFolder + QStringLiteral("b.jpg")); },
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString batchFolder = QStringLiteral("batch%1/").arg(n++);
        ASSERT_TRUE(QDir(folder.path()).mkdir(batchFolder));
        for (const char* name : {"a.jpg", "b.jpg"}) {
            const QString entry = batchFolder + QString::fromUtf8(name);
            makeFile(entry, c.brokenEntry && entry.endsWith(QString::fromUtf8(c.brokenEntry))
                                ? QByteArray("not a picture")
                                : smallJpeg());
        }
        showFolder(dir(batchFolder));
        console.blocks.clear();
        fake.messages.shown.clear();
        fake.messages.expectMsgBox(
            unreadable::messageFor(c.told(batchFolder), unreadable::noPictureReason()));
        std::optional<std::size_t> toldByThePause;
        const auto everyTime = fake.events.everyTime;
        fake.events.everyTime = [&] {
            everyTime();
            if (!toldByThePause && console.blocks.size() >= c.actAfterBlocks) {
                c.act(batchFolder);
                toldByThePause = fake.messages.shown.size();
            }
        };
        window.Command10_Click();
        fake.events.everyTime = everyTime;

        EXPECT_TRUE(fake.messages.allShown());
        EXPECT_EQ(fake.messages.shown.size(), 1u);
        ASSERT_TRUE(toldByThePause.has_value());
        EXPECT_EQ(*toldByThePause, c.toldDuringThePause ? 1u : 0u);
        EXPECT_EQ(console.blocks.size(), 4u); // both entries were sent
    }
}

TEST_F(BatchSends, BatchSendEndsWhenTheFileListBecameShorter) {
    QTemporaryDir other;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        makeFile(QString::fromUtf8(name));
    }
    QFile one(other.path() + QStringLiteral("/z.jpg"));
    ASSERT_TRUE(one.open(QIODevice::WriteOnly));
    one.close();
    showFolder(folder.path());
    // The user opens another folder during the first pause.
    atYield.push_back([&] { window.File5.setPath(other.path()); });
    window.Command10_Click();
    EXPECT_EQ(console.typed(), opening + addLines("\"a\"", "\"" + path("a.jpg") + "\""));
}

TEST_F(BatchSends, LostFocusEndsTheBatchWithAMessageAndTheCountShowsWhatWasSent) {
    struct Case {
        int blocksBeforeFocusLost;
        const char* caption;
    } cases[] = {
        {5, "Sent: 2"}, // the second file's material is added, its size block is not
        {4, "Sent: 1"},
        {1, "Sent: 0"},
    };
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        window.List2.AddItem(makeFile(QString::fromUtf8(name)));
    }
    askSize("5", 0);
    for (const auto& c : cases) {
        window.Label8(1).setCaption(QStringLiteral("Sent: 0"));
        console.blocks.clear();
        console.focusLostAfterBlocks = c.blocksBeforeFocusLost;
        fake.messages.expectMsgBox(sendStopped);
        window.Command13_Click();
        EXPECT_TRUE(fake.messages.allShown()) << c.blocksBeforeFocusLost;
        EXPECT_EQ(int(console.blocks.size()), c.blocksBeforeFocusLost);
        EXPECT_EQ(window.Label8(1).Caption(), QString::fromUtf8(c.caption));
    }

    // BatchSend, after its first file.
    showFolder(folder.path());
    console.blocks.clear();
    console.focusLostAfterBlocks = 3;
    fake.messages.expectMsgBox(sendStopped);
    window.Command10_Click();
    EXPECT_TRUE(fake.messages.allShown());
    EXPECT_EQ(console.blocks.size(), 3u);
}

QString sizeTooLarge(const char* text) {
    return QStringLiteral("Cannot send: the texture size \"") + QString::fromUtf8(text) +
           QStringLiteral("\" is too large");
}

// A batch checks the size once before its loop: one that cannot be sent is named and
// nothing of any file is typed; one at the edge is typed for every file.
TEST_F(BatchSends, ASizeThatCannotBeSentIsToldBeforeTheBatchTypesAnything) {
    struct Case {
        const char* text;
        int unit;         // 0 inches, 1 feet, 2 metres
        const char* sent; // the size as typed; nullptr: refused
    } cases[] = {
        {"1.79769313486231e308", 0, "1.79769313486231E+308"},
        {"1.7976931348623157e308", 0, nullptr},
        {"1e400", 0, nullptr},
        {"1.49807761238526e307", 1, "1.79769313486231E+308"},
        {"1.5e307", 1, nullptr},
        {"4.56614969484966e306", 2, "1.79769313486231E+308"},
        {"1e308", 2, nullptr},
    };
    const QString a = makeFile(QStringLiteral("a.jpg"));
    const QString b = makeFile(QStringLiteral("b.jpg"));
    window.List2.AddItem(a);
    window.List2.AddItem(b);
    showFolder(folder.path());
    for (const auto& c : cases) {
        for (const bool superBatch : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + " unit " + std::to_string(c.unit) +
                         (superBatch ? " SuperBatchSend" : " BatchSend"));
            askSize(c.text, c.unit);
            console.activations = 0;
            console.blocks.clear();
            fake.messages.shown.clear();
            yields.clear();
            fake.events.waits = 0;
            window.Label8(1).setCaption(QStringLiteral("Sent: 7"));
            if (!c.sent) {
                fake.messages.expectMsgBox(sizeTooLarge(c.text));
            }
            if (superBatch) {
                window.Command13_Click();
            } else {
                window.Command10_Click();
            }
            EXPECT_TRUE(fake.messages.allShown());
            if (c.sent) {
                const std::string size = "(material.texture.size=" + std::string(c.sent) + ")\r";
                EXPECT_EQ(console.typed(),
                          opening + addLines("\"a\"", "\"" + a.toStdString() + "\"") + size +
                              opening + addLines("\"b\"", "\"" + b.toStdString() + "\"") + size);
                EXPECT_TRUE(fake.messages.shown.empty());
            } else {
                EXPECT_EQ(fake.messages.shown.size(), 1u);
                EXPECT_EQ(console.activations, 0);
                EXPECT_EQ(console.blocks, std::vector<std::string>{});
                EXPECT_TRUE(yields.empty()); // no pause either
                EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 7"));
            }
        }
    }
}

// The size box read again for each file may have been changed during a pause: a size
// that cannot be sent then ends the batch with its message. BatchSend reads it before
// the file's blocks, so nothing of that file is typed; SuperBatchSend reads it after
// the file's pause, so that file's material stays without its size.
TEST_F(BatchSends, ASizeMadeUnsendableDuringAPauseEndsTheBatchWithItsMessage) {
    const QString a = makeFile(QStringLiteral("a.jpg"));
    const QString b = makeFile(QStringLiteral("b.jpg"));
    window.List2.AddItem(a);
    window.List2.AddItem(b);
    showFolder(folder.path());
    const std::string addA = opening + addLines("\"a\"", "\"" + a.toStdString() + "\"");
    for (const bool superBatch : {false, true}) {
        SCOPED_TRACE(superBatch ? "SuperBatchSend" : "BatchSend");
        askSize("5", 0);
        console.blocks.clear();
        window.Label8(1).setCaption(QStringLiteral("Sent: 7"));
        atYield.push_back([this] { window.TextMatSize.setText(QStringLiteral("1e400")); });
        fake.messages.expectMsgBox(sizeTooLarge("1e400"));
        if (superBatch) {
            window.Command13_Click();
        } else {
            window.Command10_Click();
        }
        EXPECT_TRUE(fake.messages.allShown());
        EXPECT_EQ(console.typed(), superBatch ? addA : addA + "(material.texture.size=5)\r");
        if (superBatch) {
            EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 1"));
        }
    }
}

TEST_F(BatchSends, MissingConsoleOrEmptyListIsToldAndNothingIsTyped) {
    window.Label8(1).setCaption(QStringLiteral("Sent: 7"));
    fake.messages.expectMsgBox(selectDirectory);
    window.Command13_Click();
    showFolder(folder.path()); // no files
    fake.messages.expectMsgBox(selectDirectory);
    window.Command10_Click();

    window.List2.AddItem(makeFile(QStringLiteral("a.jpg")));
    showFolder(folder.path());
    console.consolePresent = false;
    fake.messages.expectMsgBox(QStringLiteral("Make sure the Ruby Console is visible"));
    window.Command13_Click();
    fake.messages.expectMsgBox(QStringLiteral("Make sure the Ruby Console is visible"));
    window.Command10_Click();
    EXPECT_TRUE(fake.messages.allShown());
    EXPECT_TRUE(console.blocks.empty());
    EXPECT_EQ(window.Label8(1).Caption(), QStringLiteral("Sent: 7"));
}

TEST_F(BatchSends, PanelShowsTheBatchButtonsAndTheFullPatternListAndHidesThemAgain) {
    const QStringList full = {"*.jpg", "*.jpeg", "*.png", "*.tif",
                              "*.bmp", "*.gif",  "*.tga", "*.psd"};
    const QStringList defaults = {"*.jpg", "*.jpeg", "*.bmp", "*.gif"};
    auto patterns = [&] {
        QStringList list;
        for (std::int32_t i = 0; i < window.Combo5.ListCount(); ++i) {
            list << window.Combo5.List(i);
        }
        return list;
    };
    window.cmdReMat_Click(); // re-texture mode: Command7 shown, Command6 hidden
    window.Command14.userClick();
    EXPECT_TRUE(window.Frame8.Visible());
    EXPECT_EQ(window.Frame8.Height(), 276);
    EXPECT_EQ(window.Frame8.Width(), 270);
    EXPECT_FALSE(window.Command2.Visible());
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &window.Command6, &window.Command7, &window.Command10, &window.Command13,
             &window.Line2, &window.TextMatSize, &window.ckSize}) {
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    }
    // Shown, but nothing enables the batch buttons.
    EXPECT_FALSE(window.Command10.Enabled());
    EXPECT_FALSE(window.Command13.Enabled());
    EXPECT_EQ(patterns(), full);
    EXPECT_EQ(window.Combo5.Text(), QStringLiteral("*.jpg"));

    window.Combo5.setText(QStringLiteral("*.png"));
    window.Command14.userClick();
    EXPECT_FALSE(window.Frame8.Visible());
    EXPECT_FALSE(window.Command10.Visible());
    EXPECT_FALSE(window.Command13.Visible());
    EXPECT_TRUE(window.Command2.Visible());
    EXPECT_EQ(patterns(), defaults);
    EXPECT_EQ(window.Combo5.Text(), QStringLiteral("*.jpg"));
}

TEST_F(BatchSends, ClearingKeepsTheCountCaptionAndADoubleClickRemovesTheSelectedEntry) {
    for (int i = 0; i < 12; ++i) {
        window.List2.AddItem(QStringLiteral("/lib/%1.jpg").arg(i));
    }
    window.Label8(0).setCaption(QStringLiteral("12 Files"));
    window.Command15.userClick();
    EXPECT_EQ(window.List2.ListCount(), 0);
    EXPECT_EQ(window.Label8(0).Caption(), QStringLiteral("12 Files"));

    for (int i = 0; i < 5; ++i) {
        window.List2.AddItem(QStringLiteral("/lib/%1.jpg").arg(i));
    }
    // A real double click on the third entry.
    auto* view = qobject_cast<QListWidget*>(window.List2.widget());
    ASSERT_NE(view, nullptr);
    formsTest::doubleClick(view->viewport(), view->visualItemRect(view->item(2)).center());
    EXPECT_EQ(window.Label8(0).Caption(), QStringLiteral("4 Files"));
    ASSERT_EQ(window.List2.ListCount(), 4);
    EXPECT_EQ(window.List2.List(2), QStringLiteral("/lib/3.jpg"));
    // The click before the double click has shown the entry's name.
    EXPECT_EQ(window.Label8(2).Caption(), QStringLiteral("File: 2.jpg"));
}

TEST_F(BatchSends, ClickOnAnEntryLoadsItIntoTheCanvasPictures) {
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = dir(QStringLiteral("red.png"));
    ASSERT_TRUE(image.save(png));
    window.List2.AddItem(png);
    window.List2.AddItem(makeFile(QStringLiteral("broken.jpg"), "not a picture"));
    auto width = [](forms::PictureBox& box) { return box.Picture().pixelWidth(); };

    // Unticked: the window surface only.
    window.List2.setListIndex(0);
    EXPECT_EQ(window.Label8(2).Caption(), QStringLiteral("File: red.png"));
    EXPECT_EQ(window.Picture().pixelWidth(), 6);
    EXPECT_NE(width(window.PicImage), 6);

    window.ckLoad.setValue(1);
    window.List2.setListIndex(0);
    for (forms::PictureBox* box : {&window.PicImage, &window.picSmall, &window.Picture3}) {
        EXPECT_EQ(width(*box), 6) << box->Name().toStdString();
    }

    // A file that cannot be read changes no picture.
    window.setPicture(forms::Picture());
    window.List2.setListIndex(1);
    EXPECT_EQ(window.Label8(2).Caption(), QStringLiteral("File: broken.jpg"));
    EXPECT_EQ(width(window.PicImage), 6);
    EXPECT_TRUE(window.Picture().isNothing());
}

} // namespace
