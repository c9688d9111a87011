/*
 * Tests the path helpers: joining with exactly one separator, the fixed table that maps file-name
 * prefixes to material folders, the mapping from a category index to a folder, and resolveBelow,
 * which matches existing folders beneath a base regardless of case. The ResolveBelow fixture
 * builds a temporary tree whose names differ in case from the expected paths, including two
 * spellings of the Misc folder, to check which spelling wins and how missing parts are kept.
 */
#include "library/core/library_paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace library;

TEST(JoinPath, GivesOneSeparatorAlsoAtTheRoot) {
    EXPECT_EQ(joinPath(u"/", u"a.jpg"), "/a.jpg");
    EXPECT_EQ(joinPath(u"/lib", u"a.jpg"), "/lib/a.jpg");
    EXPECT_EQ(joinPath(u"/lib/", u"a.jpg"), "/lib/a.jpg");
    // An empty name leaves the folder with its trailing separator instead of dropping it.
    EXPECT_EQ(joinPath(u"/lib/", u""), "/lib/");
    EXPECT_EQ(withTrailingSeparator(u"/lib"), "/lib/");
    EXPECT_EQ(withTrailingSeparator(u"/"), "/");
}

TEST(PrefixTable, LeadsExactPrefixesToTheirFolders) {
    // Matching is exact and case-sensitive: a lowercase prefix, a missing underscore, a trailing
    // space or an unknown prefix gives no folder. Misc_ maps to a folder without a trailing slash,
    // unlike categoryFolder(9).
    const std::pair<const char16_t*, std::optional<QString>> cases[] = {
        {u"Art_", "Support/Materials/Art/"},
        {u"Arch_", "Support/Materials/Architecture/"},
        {u"Misc_", "Support/Materials/Misc"},
        {u"BldgFace_", "Support/Materials/"},
        {u"Material_", "Support/Materials/"},
        {u"Texture_", "Support/Materials/"},
        {u"art_", std::nullopt},
        {u"Art", std::nullopt},
        {u"Art_ ", std::nullopt},
        {u"Wall_", std::nullopt},
    };
    for (const auto& [prefix, folder] : cases)
        EXPECT_EQ(prefixFolder(prefix), folder) << QString::fromUtf16(prefix).toStdString();
}

TEST(PrefixTable, BuiltInPrefixesAreTheThirteenInOrder) {
    const QStringList expected = {"BldgFace_", "Art_",      "Fractal_", "Graffiti_", "Metal_",
                                  "Color_",    "Gradient_", "Bio_",     "Arch_",     "Industrial_",
                                  "Material_", "Texture_",  "Misc_"};
    // Order counts as well as content, because the whole QStringList is compared.
    EXPECT_EQ(builtInPrefixes(), expected);
    for (const QString& p : expected)
        EXPECT_TRUE(prefixFolder(p)) << p.toStdString();
}

TEST(CategoryFolders, FollowTheButtonIndex) {
    EXPECT_EQ(categoryFolder(0), "Support/Materials/Art/");
    EXPECT_EQ(categoryFolder(7), "Support/Materials/Architecture/");
    EXPECT_EQ(categoryFolder(9), "Support/Materials/Misc/");
    // Both one past index 9 and a negative index give nullopt.
    EXPECT_EQ(categoryFolder(10), std::nullopt);
    EXPECT_EQ(categoryFolder(-1), std::nullopt);
}

class ResolveBelow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("support/MATERIALS/art"));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("support/MATERIALS/Misc"));
        // Two spellings of one folder let the later tests see which of them resolveBelow picks.
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("support/MATERIALS/misc"));
    }
    QString base() const { return m_dir.path(); }
    QTemporaryDir m_dir;
};

TEST_F(ResolveBelow, FindsFoldersSpelledInAnotherCase) {
    EXPECT_EQ(resolveBelow(base(), u"Support/Materials/Art/"), base() + "/support/MATERIALS/art/");
    EXPECT_EQ(resolveBelow(base(), u"Support/Materials/"), base() + "/support/MATERIALS/");
    // Without a trailing slash the result has none either; the case of each existing part is taken
    // from the disk.
    EXPECT_EQ(resolveBelow(base(), u"Support/Materials/Art"), base() + "/support/MATERIALS/art");
}

TEST_F(ResolveBelow, PrefersTheExactSpellingThenTheFirstVariant) {
    EXPECT_EQ(resolveBelow(base(), u"support/MATERIALS/misc/"),
              base() + "/support/MATERIALS/misc/");
    // There is no exact match for MISC, so the first variant wins and the expectation is Misc, not
    // misc.
    EXPECT_EQ(resolveBelow(base(), u"Support/Materials/MISC/"),
              base() + "/support/MATERIALS/Misc/");
}

TEST_F(ResolveBelow, KeepsMissingPartsAsWritten) {
    const QString path = resolveBelow(base(), u"Support/Materials/Metal/");
    EXPECT_EQ(path, base() + "/support/MATERIALS/Metal/");
    EXPECT_FALSE(QDir(path).exists());
    // A base that does not exist still gets the relative path appended as written.
    EXPECT_EQ(resolveBelow(base() + "/nowhere", u"Support/"), base() + "/nowhere/Support/");
}

} // namespace
