#include "library/core/prefix_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace library;

TEST(SettingsText, DecodesUtf8WithOrWithoutMarkAndFallsBackToWindows1252) {
    const std::pair<QByteArray, QString> cases[] = {
        {"Art_", "Art_"},
        {"\xEF\xBB\xBF"
         "Caf\xC3\xA9_",
         u"Café_"_qs},
        {"Caf\xC3\xA9_", u"Café_"_qs},
        // Not valid UTF-8: every byte is Windows-1252, including 0x80..0x9F.
        {"Caf\xE9_\x80\x9C", u"Café_€œ"_qs},
        // One broken sequence makes the whole file Windows-1252.
        {"\xC3\xA9 \xE9", u"Ã© é"_qs},
        {"", ""},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(decodeSettingsText(bytes), text) << bytes.toHex().toStdString();
}

// The text as a Windows editor saves it as "Unicode": UTF-16 with its byte order mark.
QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

TEST(SettingsText, DecodesUtf16ByItsByteOrderMark) {
    // Ziegel, concrete in Russian and a letter beyond the 16-bit range, whose units
    // hold bytes that are line ends or NUL on their own.
    const QString text =
        u"Ziegel_\r\n\u0411\u0435\u0442\u043E\u043D_\r\n\U0001D504rt_\u010A\u0A0D\r\n"_qs;
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        EXPECT_EQ(decodeSettingsText(utf16(text, bigEndian)), text);
        // An odd byte at the end is a broken character, not a reason to read it otherwise.
        EXPECT_EQ(decodeSettingsText(utf16(u"Art_"_qs, bigEndian) + 'x'), u"Art_\uFFFD"_qs);
    }
}

TEST(SettingsText, SplitsLinesAtCrLfLfOrCr) {
    const std::pair<QString, QStringList> cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n", {""}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(splitLines(text), lines) << text.toStdString();
    EXPECT_EQ(splitLines(u"a\nb\nc\n", 2), (QStringList{"a", "b"}));
}

class PrefixFile : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes) {
        const QString path = m_dir.filePath("MaterialsSamplerPrefix.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(PrefixFile, MissingDirectoryOrFifoReadsAsAbsent) {
    EXPECT_EQ(readPrefixFile(m_dir.filePath("none.txt")), std::nullopt);
    EXPECT_EQ(readPrefixFile(m_dir.path()), std::nullopt);
    // A FIFO with no writer would block an open for reading forever.
    const QString fifo = m_dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(readPrefixFile(fifo), std::nullopt);
}

TEST_F(PrefixFile, ReadsLinesExactlyWithBomAndCrLf) {
    EXPECT_EQ(readPrefixFile(write("")), QStringList{});
    EXPECT_EQ(readPrefixFile(write("Art_\r\n\r\n Wall_ \r\n")),
              (QStringList{"Art_", "", " Wall_ "}));
    EXPECT_EQ(readPrefixFile(write("\xEF\xBB\xBF"
                                   "B\xC3\xA9ton_\r\nArt_")),
              (QStringList{u"Béton_"_qs, "Art_"}));
    EXPECT_EQ(readPrefixFile(write("B\xE9ton_\rArt_\r")), (QStringList{u"Béton_"_qs, "Art_"}));
}

TEST_F(PrefixFile, ReadsUnicodeFilesOfAWindowsEditor) {
    const std::pair<QString, QStringList> cases[] = {
        {u"Ziegel_\r\nArt_\r\n"_qs, {"Ziegel_", "Art_"}},
        {u"Ziegel_\r\n\r\nB\u00E9ton_"_qs, {"Ziegel_", "", u"Béton_"_qs}},
        {u"\u010A\u0A0D_\nArt_\r"_qs, {u"\u010A\u0A0D_"_qs, "Art_"}},
        {u""_qs, {}},
    };
    for (const bool bigEndian : {false, true}) {
        for (const auto& [text, lines] : cases) {
            SCOPED_TRACE((bigEndian ? "big-endian: " : "little-endian: ") + text.toStdString());
            EXPECT_EQ(readPrefixFile(write(utf16(text, bigEndian))), lines);
        }
    }
}

TEST_F(PrefixFile, ReadsAtMost10001UnicodeLinesWhateverBytesTheirUnitsHold) {
    // Each letter's 16-bit unit holds a line-end byte, in little-endian (U+010A) and in
    // big-endian order (U+0A0D): only whole units end lines.
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const QString line = bigEndian ? u"\u0A0D\u0A0D\u0A0D_"_qs : u"\u010A\u010A\u010A_"_qs;
        QString text;
        for (int i = 0; i < 12000; ++i)
            text += line + u"\r\n"_qs;
        const std::optional<QStringList> lines = readPrefixFile(write(utf16(text, bigEndian)));
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->size(), 10001);
        EXPECT_EQ(lines->count(line), lines->size());
    }
}

TEST_F(PrefixFile, ReadsAtMost10001Lines) {
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "P" + QByteArray::number(i) + "_\r\n";
    const std::optional<QStringList> lines = readPrefixFile(write(bytes));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 10001);
    EXPECT_EQ(lines->front(), "P0_");
    EXPECT_EQ(lines->back(), "P10000_");
}

TEST_F(PrefixFile, EncodingIsJudgedOnTheUsedLinesOnly) {
    // A multi-byte character far beyond the used lines must not turn the guess into
    // Windows-1252 through a chunk boundary cutting it in half.
    QByteArray bytes = "\xC3\xA9t\xC3\xA9_\n";
    for (int i = 0; i < 40000; ++i)
        bytes += "\xC3\xA9\n";
    const std::optional<QStringList> lines = readPrefixFile(write(bytes));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->front(), u"été_"_qs);
    EXPECT_EQ(lines->back(), u"é"_qs);
}

TEST(PathPart, RefusesSeparatorsNulAndDotNames) {
    EXPECT_EQ(pathPartProblem(u"Art_"), PathPartProblem::None);
    EXPECT_EQ(pathPartProblem(u"..."), PathPartProblem::None);
    EXPECT_EQ(pathPartProblem(u""), PathPartProblem::None);
    EXPECT_EQ(pathPartProblem(u"a/b"), PathPartProblem::Separator);
    EXPECT_EQ(pathPartProblem(u"../x"), PathPartProblem::Separator);
    EXPECT_EQ(pathPartProblem(QStringView(u"a\0b", 3)), PathPartProblem::Nul);
    EXPECT_EQ(pathPartProblem(u"."), PathPartProblem::DotName);
    EXPECT_EQ(pathPartProblem(u".."), PathPartProblem::DotName);
}

} // namespace
