// The rules of Fast Save without a window: names, writers, captions and the font rule.
#include "library/fast_save_rules.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace library::fastsave {
namespace {

struct JoinCase {
    const char* folder;
    const char* name;
    const char* pattern;
    const char* expected;
};

TEST(FastSaveRules, FileNameJoinsFolderTrimmedNameAndExtension) {
    const JoinCase cases[] = {
        {"/lib", "Art_12", "*.jpg", "/lib/Art_12.jpg"},
        // A root folder (and any folder given with its separator) gives one "/".
        {"/", "Art_12", "*.jpg", "/Art_12.jpg"},
        {"/lib/", "Art_12", "*.png", "/lib/Art_12.png"},
        // Blanks around the name and the pattern do not reach the file name.
        {"/lib", "  Art_12 ", " *.jpeg ", "/lib/Art_12.jpeg"},
        // Every "*" goes, wherever it stands.
        {"/lib", "Art_12", "**.t*ga", "/lib/Art_12.tga"},
        // An empty name: the file is named by the extension alone.
        {"/lib", "", "*.jpg", "/lib/.jpg"},
    };
    for (const JoinCase& c : cases) {
        EXPECT_EQ(fileNameFor(QString::fromUtf8(c.folder), QString::fromUtf8(c.name),
                              QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.expected))
            << c.folder << " | " << c.name << " | " << c.pattern;
    }
}

TEST(FastSaveRules, WriterIsChosenByTheExactPattern) {
    const std::pair<const char*, Writer> cases[] = {
        {"*.jpg", Writer::Jpeg},
        {"*.jpeg", Writer::Jpeg},
        {"*.png", Writer::Picture},
        {"*.tif", Writer::Picture},
        {"*.gif", Writer::Picture},
        {"*.bmp", Writer::Bmp},
        {"*.tga", Writer::Tga},
        {"*.psd", Writer::Psd},
        // Case and blanks matter: these are no patterns of ours.
        {"*.JPG", Writer::None},
        {"*.jpg ", Writer::None},
        {"*.tiff", Writer::None},
        {"*.*", Writer::None},
        {"", Writer::None},
    };
    for (const auto& [pattern, writer] : cases) {
        EXPECT_EQ(writerForPattern(QString::fromUtf8(pattern)), writer) << pattern;
    }
}

TEST(FastSaveRules, NamesThatWouldLeaveTheFolderOrBeHiddenAreRefusedWithTheirReason) {
    const QString empty = QStringLiteral("Enter material name before saving");
    const auto unfit = [](const QString& shown) {
        return QStringLiteral("Cannot save: the material name \"") + shown +
               QStringLiteral("\" cannot be a file name (no \"/\", no NUL character, not \".\" "
                              "or \"..\")");
    };
    const auto hidden = [](const QString& shown) {
        return QStringLiteral("Cannot save: the material name \"") + shown +
               QStringLiteral("\" begins with \".\"; the file would be hidden and the file "
                              "list would not show it");
    };
    const std::pair<QString, std::optional<QString>> cases[] = {
        {QStringLiteral("Art_12"), std::nullopt},
        {QStringLiteral("x.hidden"), std::nullopt},
        {QStringLiteral("a.b"), std::nullopt},
        {QStringLiteral("a\\b"), std::nullopt}, // an ordinary character on this system
        // No name: the file would be named by its extension alone, a hidden file.
        {QString(), empty},
        // A leading "." gives a hidden file that no list shows.
        {QStringLiteral(".hidden"), hidden(QStringLiteral(".hidden"))},
        {QStringLiteral("...x"), hidden(QStringLiteral("...x"))},
        {QStringLiteral("..x"), hidden(QStringLiteral("..x"))},
        // Names that cannot be file names (or would leave the folder) say so, also when
        // they begin with ".".
        {QStringLiteral("."), unfit(QStringLiteral("."))},
        {QStringLiteral(".."), unfit(QStringLiteral(".."))},
        {QStringLiteral("../Art_12"), unfit(QStringLiteral("../Art_12"))},
        {QStringLiteral("/etc/passwd"), unfit(QStringLiteral("/etc/passwd"))},
        {QStringLiteral("Art") + QChar(u'\0') + QStringLiteral("x"),
         unfit(QStringLiteral("Art?x"))},
    };
    for (const auto& [name, refusal] : cases) {
        EXPECT_EQ(materialNameRefusal(name), refusal) << name.toStdString();
    }
}

struct FontCase {
    const char* name;
    const char* pattern;
    double size;
    const char* caption;
};

TEST(FastSaveRules, LastSaveLabelAndItsEighteenCharacterFontRule) {
    const FontCase cases[] = {
        {"Art_12", "*.jpg", 10, "Last Save: Art_12.jpg"},
        // 13 + 5 = 18 characters: still 10; 19: 8.
        {"Art_123456789", "*.jpeg", 10, "Last Save: Art_123456789.jpeg"},
        {"Art_1234567890", "*.jpeg", 8, "Last Save: Art_1234567890.jpeg"},
        // 16 characters with ".jpeg" make 21.
        {"Graffiti_1234567", "*.jpeg", 8, "Last Save: Graffiti_1234567.jpeg"},
        // The name is not trimmed before the extension: its trailing blank stays in the
        // label and counts (13 + 1 + 4 = 18, then 19).
        {"Art_123456789 ", "*.jpg", 10, "Last Save: Art_123456789 .jpg"},
        {"Art_1234567890 ", "*.jpg", 8, "Last Save: Art_1234567890 .jpg"},
        // Leading blanks count too, but the label is trimmed as a whole.
        {"     Art_1234567", "*.png", 8, "Last Save: Art_1234567.png"},
    };
    for (const FontCase& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(lastSaveFontSize(name, pattern), c.size) << '"' << c.name << '"';
        EXPECT_EQ(lastSaveText(name, pattern), QString::fromUtf8(c.caption));
    }
}

TEST(FastSaveRules, CaptionsAndTitle) {
    // Always the plural, also for one file.
    EXPECT_EQ(savedCountCaption(1), QStringLiteral("1 Files"));
    EXPECT_EQ(savedCountCaption(0), QStringLiteral("0 Files"));
    EXPECT_EQ(savedCountCaption(12), QStringLiteral("12 Files"));
    EXPECT_EQ(messageTitle(QStringLiteral("Rarevo Rizovev Ivorovi"), 1, 0, 0),
              QStringLiteral("Rarevo Rizovev Ivorovi Version 1.0.0"));
    EXPECT_EQ(messageTitle(QStringLiteral("T"), 2, 13, 7), QStringLiteral("T Version 2.13.7"));
    EXPECT_EQ(overwriteQuestion(QStringLiteral("/lib/Art_12.jpg")),
              QStringLiteral("File exists! Overwrite /lib/Art_12.jpg?"));
}

} // namespace
} // namespace library::fastsave
