// The design rows of the main window read back whole, and every design picture they
// name is compiled into the program in its kind and size.
#include "app/design/design_parse.h"
#include "app/design/design_table.h"
#include "resources/design_pictures.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace app::design {
namespace {

// Each row's state and values columns must parse. A failure names the row and the text that did
// not read.
TEST(DesignRows, EveryColumnOfEveryRowReads) {
    for (const auto& table : mainWindowTables()) {
        for (const auto& row : table.rows) {
            EXPECT_TRUE(parseState(row.state).has_value()) << row.name << ": " << row.state;
            EXPECT_TRUE(parseValues(row.values).has_value()) << row.name << ": " << row.values;
        }
    }
}

// Names such as Label8(46) are elements of a control array. parseName drops the index, so the
// controls set counts distinct bases: 273 rows fold into 200 controls. A repeated row name fails
// at once.
TEST(DesignRows, TwoHundredControlsInTwoHundredSeventyThreeElements) {
    QSet<QString> elements;
    QSet<QString> controls;
    for (const auto& table : mainWindowTables()) {
        for (const auto& row : table.rows) {
            EXPECT_FALSE(elements.contains(QString::fromLatin1(row.name))) << row.name;
            elements.insert(QString::fromLatin1(row.name));
            controls.insert(parseName(row.name).base);
        }
    }
    EXPECT_EQ(elements.size(), 273);
    EXPECT_EQ(controls.size(), 200);
}

// The set starts with the empty name, so a table with an empty container passes. A table's rows
// join the set only after its container is checked, so any other container must be a row of an
// earlier table.
TEST(DesignRows, EveryContainerIsBuiltBeforeItsControls) {
    QSet<QString> built{QString()};
    for (const auto& table : mainWindowTables()) {
        EXPECT_TRUE(built.contains(QString::fromLatin1(table.container))) << table.container;
        for (const auto& row : table.rows) {
            built.insert(QString::fromLatin1(row.name));
        }
    }
}

// Kind by content: the first bytes of each file format, and the colour depth where the
// design names one.
QString kindOf(const QByteArray& bytes) {
    // The well-known leading bytes of each format decide the kind. Any other content, a PNG for
    // example, gives an empty kind, which fails the format check in expectPicture.
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        return QStringLiteral("JPEG");
    }
    if (bytes.startsWith("GIF89a") || bytes.startsWith("GIF87a")) {
        return QStringLiteral("GIF");
    }
    if (bytes.startsWith("BM")) {
        return QStringLiteral("BMP");
    }
    // The explicit length of 4 is needed: built from the literal alone, the array would stop at
    // the first zero byte and be empty.
    if (bytes.startsWith(QByteArray("\0\0\1\0", 4))) {
        return QStringLiteral("ICO");
    }
    return {};
}

// Finds the embedded bytes by exact file name. It then checks their kind by content, the decoded
// width and height, and the colour depth where one is recorded.
void expectPicture(const QString& file, const PictureKind& picture) {
    SCOPED_TRACE(file.toStdString());
    const resources::EmbeddedFile* embedded = resources::findDesignPicture(file.toStdString());
    ASSERT_NE(embedded, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(embedded->data),
                           static_cast<qsizetype>(embedded->size));
    EXPECT_EQ(kindOf(bytes), picture.format);
    const QImage image = QImage::fromData(bytes);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), picture.width);
    EXPECT_EQ(image.height(), picture.height);
    // A BMP's 14-byte file header comes first, and the bit count sits 14 bytes into the info
    // header, at offset 28. Bits of 0 means the design named no depth, so nothing is checked.
    if (picture.format == u"BMP" && picture.bits != 0) {
        EXPECT_EQ(static_cast<unsigned char>(bytes[28]), picture.bits); // biBitCount
    }
    if (picture.format == u"ICO") {
        // The first directory entry follows the 6-byte ICO header. Its byte 2 is the colour count
        // and its byte 6 starts the bit count.
        EXPECT_EQ(static_cast<unsigned char>(bytes[6 + 2]), 0); // 0 means 256 colours
        EXPECT_EQ(static_cast<unsigned char>(bytes[6 + 6]), 8); // bits per pixel
    }
}

// Only rows whose state names a picture are checked, 54 of them. The extra pictures give their
// kind as text, which parsePicture must read before the same checks run.
TEST(DesignPictures, EveryPictureOfTheRowsIsThereInItsKindAndSize) {
    int count = 0;
    for (const auto& table : mainWindowTables()) {
        for (const auto& row : table.rows) {
            const auto state = parseState(row.state);
            ASSERT_TRUE(state.has_value());
            if (state->picture) {
                expectPicture(pictureFileName(row.name, *state->picture), *state->picture);
                ++count;
            }
        }
    }
    EXPECT_EQ(count, 54);
    for (const auto& extra : extraPictures()) {
        const auto picture = parsePicture(QString::fromLatin1(extra.picture));
        ASSERT_TRUE(picture.has_value());
        expectPicture(pictureFileName(extra.name, *picture), *picture);
    }
}

TEST(DesignPictures, TheGradientAndSamplerPicturesHaveTheirDesignSizes) {
    // The pictures other parts of the program read as buffers, by their exact design.
    struct Case {
        const char* file;
        PictureKind picture;
    };
    // Each kind lists format, width, height and bits. Bits of 0 skip the BMP depth check, while
    // the ICO check always expects 8.
    const Case cases[] = {
        {"Picture5.jpg", {"JPEG", 728, 410, 0}},       {"Picture6.jpg", {"JPEG", 728, 410, 0}},
        {"pic2grad.jpg", {"JPEG", 728, 410, 0}},       {"pic1grad.bmp", {"BMP", 383, 585, 24}},
        {"Picture2.jpg", {"JPEG", 124, 209, 0}},       {"Imagex.jpg", {"JPEG", 209, 139, 0}},
        {"frmFanfaroPRAX.jpg", {"JPEG", 438, 401, 0}}, {"FrmVodE_icon.ico", {"ICO", 32, 32, 8}},
        {"Command18_0.gif", {"GIF", 20, 10, 0}},       {"cmdReMat.jpg", {"JPEG", 5, 5, 0}},
    };
    for (const Case& c : cases) {
        expectPicture(QString::fromLatin1(c.file), c.picture);
    }
}

// cmdMatDirs_9.jpg exists but index 10 does not, the name without its extension finds nothing, and
// neither does the empty name.
TEST(DesignPictures, LookupFindsOnlyExactNames) {
    EXPECT_NE(resources::findDesignPicture("cmdMatDirs_9.jpg"), nullptr);
    EXPECT_EQ(resources::findDesignPicture("cmdMatDirs_10.jpg"), nullptr);
    EXPECT_EQ(resources::findDesignPicture("cmdMatDirs_9"), nullptr);
    EXPECT_EQ(resources::findDesignPicture(""), nullptr);
}

TEST(DesignParse, StateColumns) {
    // The flags, colours, font and picture are separated by "; ", and all of them read from one
    // string.
    const auto s = parseState("hidden; disabled; graphical; back &H000000&; fore &HFF8080&; "
                              "MS Sans Serif 9.75pt; picture JPEG 22x21");
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(s->visible);
    EXPECT_FALSE(s->enabled);
    EXPECT_TRUE(s->graphical);
    EXPECT_EQ(s->back, 0x000000u);
    EXPECT_EQ(s->fore, 0xFF8080u);
    EXPECT_EQ(s->fontSize, 9.75);
    ASSERT_TRUE(s->picture.has_value());
    EXPECT_EQ(s->picture->width, 22);
    EXPECT_EQ(s->picture->height, 21);

    const auto box = parseState("pixels; persistent; no border; back &H80000005&; picture BMP, "
                                "24 bits 383x585");
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->scale, Scale::Pixels);
    EXPECT_TRUE(box->persistent);
    EXPECT_TRUE(box->noBorder);
    // &H80000005& has its high bit set and is stored unchanged, not reduced to an RGB value.
    EXPECT_EQ(box->back, 0x80000005u); // a system colour keeps its form
    EXPECT_EQ(box->picture->bits, 24);

    // The rejected texts are a misspelt flag, five hex digits, a colour without the &H...& form,
    // an unaccepted PNG kind, and a font with no size.
    for (const char* bad :
         {"hiden", "back &H00000&", "back 404040", "picture PNG 5x5", "MS Sans Serif pt"}) {
        EXPECT_FALSE(parseState(bad).has_value()) << bad;
    }
}

TEST(DesignParse, ValueColumns) {
    const auto check = parseValues(R"(Caption "Unique suffix"; Value 1)");
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->caption, QStringLiteral("Unique suffix"));
    EXPECT_EQ(check->value, 1);

    // Value True reads as -1.
    EXPECT_EQ(parseValues(R"(Caption "Option1"; Value True)")->value, -1);
    EXPECT_EQ(parseValues(R"(Text "*.jpg")")->text, QStringLiteral("*.jpg"));

    const auto bar = parseValues("Min -255; Max 255; LargeChange 5");
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->min, -255);
    EXPECT_EQ(bar->max, 255);
    EXPECT_EQ(bar->largeChange, 5);
    // A SmallChange the text does not give stays empty rather than taking a default.
    EXPECT_FALSE(bar->smallChange.has_value());

    EXPECT_EQ(parseValues(R"(List "Horizontal", "Vertical")")->list,
              QStringList({QStringLiteral("Horizontal"), QStringLiteral("Vertical")}));
    // A quote inside a caption's text keeps the semicolon split outside it.
    EXPECT_EQ(parseValues(R"(Caption "a; b")")->caption, QStringLiteral("a; b"));

    // The rejected texts are an unquoted caption, a value that is not a number, an unknown key,
    // and an unquoted list entry.
    for (const char* bad : {"Caption Frame9", "Value maybe", "Colour 5", R"(List "a", b)"}) {
        EXPECT_FALSE(parseValues(bad).has_value()) << bad;
    }
}

TEST(DesignParse, NamesAndPictureFiles) {
    EXPECT_EQ(parseName("Label8(46)").base, QStringLiteral("Label8"));
    EXPECT_EQ(parseName("Label8(46)").index, 46);
    EXPECT_EQ(parseName("Frame7").index, -1);
    // The array index (8) becomes _8, and the kind supplies the extension: JPEG gives .jpg and BMP
    // gives .bmp.
    EXPECT_EQ(pictureFileName("cmdMatDirs(8)", {"JPEG", 15, 15, 0}),
              QStringLiteral("cmdMatDirs_8.jpg"));
    EXPECT_EQ(pictureFileName("pic1grad", {"BMP", 383, 585, 24}), QStringLiteral("pic1grad.bmp"));
}

} // namespace
} // namespace app::design
