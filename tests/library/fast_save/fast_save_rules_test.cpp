// The rules of Fast Save without a window: names, writers, captions and the font rule.
#include "library/fast_save_rules.h"

#include <gtest/gtest.h>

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

TEST(FastSaveRules, NamesThatWouldLeaveTheFolderOrBeHiddenAreRefused) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("Art_12"), true},
        // No name: the file would be named by its extension alone, a hidden file.
        {QString(), false},
        // A leading "." gives a hidden file that no list shows.
        {QStringLiteral("...x"), false},
        {QStringLiteral(".hidden"), false},
        {QStringLiteral("x.hidden"), true},
        {QStringLiteral("a.b"), true},
        {QStringLiteral("a\\b"), true}, // an ordinary character on this system
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../Art_12"), false},
        {QStringLiteral("/etc/passwd"), false},
        {QStringLiteral("Art") + QChar(u'\0') + QStringLiteral("x"), false},
    };
    for (const auto& [name, usable] : cases) {
        EXPECT_EQ(isUsableMaterialName(name), usable) << name.toStdString();
    }
    EXPECT_EQ(refusedNameMessage(QString()), QStringLiteral("Enter material name before saving"));
    EXPECT_EQ(refusedNameMessage(QStringLiteral(".hidden")),
              QStringLiteral("Cannot save: the material name \".hidden\" begins with \".\"; the "
                             "file would be hidden and the file list would not show it"));
    EXPECT_EQ(refusedNameMessage(QStringLiteral("..")),
              QStringLiteral("Cannot save: the material name \"..\" cannot be a file name (no "
                             "\"/\", no NUL character, not \".\" or \"..\")"));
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
