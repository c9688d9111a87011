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
