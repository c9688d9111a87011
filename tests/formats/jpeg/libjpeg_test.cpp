// Our files checked by independent code: libjpeg-turbo's library and djpeg -strict decode
// them without a warning, ImageMagick reads the sampling and quality, and at Fast Save's
// settings the quality and size hold up against cjpeg.

#include "formats/jpeg/encoder_harness.h"
#include "formats/jpeg/libjpeg_decode.h"
#include "formats/jpeg/tables.h"
#include "formats/jpeg/tool_runner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace jpegtest {
namespace {

struct FactorSet {
    const char* name;
    int f[6];
};
// "2:3" is a chrominance to luminance ratio of 2 : 3 across, in one interleaved scan;
// the two sets after it are checked through the coefficients only (they need separate
// scans, which jpegtran's writer cannot reproduce).
const FactorSet kSets[] = {{"4:2:0", {2, 2, 1, 1, 1, 1}},    {"4:4:4", {1, 1, 1, 1, 1, 1}},
                           {"grey", {1, 1, 0, 0, 0, 0}},     {"2:3", {3, 1, 2, 1, 2, 1}},
                           {"2:3 both", {3, 3, 2, 2, 2, 2}}, {"3:4", {4, 4, 3, 3, 3, 3}}};
constexpr int kToolSets = 4;

// Luma of the decoded picture against the source, as PSNR in dB.
double lumaPsnr(const Bgrx& src, const Decoded& d) {
    double se = 0;
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
            const std::uint8_t* p = src.at(x, y);
            const double ys = 0.299 * p[2] + 0.587 * p[1] + 0.114 * p[0];
            double yd = 0;
            if (d.components == 1) {
                yd = d.pixels[static_cast<std::size_t>(y) * d.width + x];
            } else {
                const std::uint8_t* q = &d.pixels[(static_cast<std::size_t>(y) * d.width + x) * 3];
                yd = 0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2];
            }
            se += (ys - yd) * (ys - yd);
        }
    }
    const double mse = se / (static_cast<double>(src.width) * src.height);
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// RGB PSNR over all three channels.
double rgbPsnr(const Bgrx& src, const Decoded& d) {
    double se = 0;
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
            const std::uint8_t* p = src.at(x, y);
            const std::uint8_t* q = &d.pixels[(static_cast<std::size_t>(y) * d.width + x) * 3];
            for (int c = 0; c < 3; ++c) {
                const double e = static_cast<double>(p[2 - c]) - q[c];
                se += e * e;
            }
        }
    }
    const double mse = se / (3.0 * src.width * src.height);
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

bool integralRatios(const Settings& s) {
    const int n = s.factors[2] == 0 ? 1 : 3;
    int hMax = 0, vMax = 0;
    for (int c = 0; c < n; ++c) {
        hMax = std::max(hMax, s.factors[2 * c]);
        vMax = std::max(vMax, s.factors[2 * c + 1]);
    }
    for (int c = 0; c < n; ++c) {
        if (hMax % s.factors[2 * c] != 0 || vMax % s.factors[2 * c + 1] != 0) {
            return false;
        }
    }
    return true;
}

// The library reads back exactly our coefficients on our block grids; where it can
// produce pixels (integral ratios) they decode without a warning to the right picture.
void expectDecodes(const Bgrx& img, const Settings& s, const std::string& what) {
    cJPEG enc;
    enc.SetSamplingFrequencies(s.factors[0], s.factors[1], s.factors[2], s.factors[3], s.factors[4],
                               s.factors[5]);
    enc.Quality(s.quality);
    ASSERT_EQ(enc.SampleHDC(viewOf(img), img.width, img.height), 0) << what;
    const auto bytes = enc.EncodeToMemory();
    const std::vector<std::uint8_t> file(bytes.begin(), bytes.end());

    const DecodedCoefficients coefs = readCoefficients(file);
    ASSERT_TRUE(coefs.ok) << what << ": " << coefs.message;
    EXPECT_EQ(coefs.warnings, 0) << what << ": " << coefs.message;
    ASSERT_EQ(static_cast<int>(coefs.components.size()), enc.compCount()) << what;
    const auto& zigZag = jpeg::tables().zigZag;
    for (int c = 0; c < enc.compCount(); ++c) {
        const auto& ours = enc.components()[c];
        const auto& theirs = coefs.components[c];
        ASSERT_EQ(theirs.blocksW, ours.blocksW) << what << " comp " << c;
        ASSERT_EQ(theirs.blocksH, ours.blocksH) << what << " comp " << c;
        for (std::size_t b = 0; b < ours.Coef.size(); b += 64) {
            for (int u = 0; u < 8; ++u) {
                for (int v = 0; v < 8; ++v) {
                    ASSERT_EQ(theirs.natural[b + v * 8 + u], ours.Coef[b + zigZag[u][v]])
                        << what << " comp " << c << " block " << b / 64;
                }
            }
        }
    }
    if (!integralRatios(s)) {
        return; // the library produces no pixels for fractional ratios
    }
    const Decoded d = decodeJpeg(file);
    ASSERT_TRUE(d.ok) << what << ": " << d.message;
    EXPECT_EQ(d.warnings, 0) << what << ": " << d.message;
    EXPECT_EQ(d.width, img.width) << what;
    EXPECT_EQ(d.height, img.height) << what;
    EXPECT_EQ(d.components, s.factors[2] == 0 ? 1 : 3) << what;
    // The right picture came out (not flipped, shifted or in swapped channels).
    EXPECT_GT(lumaPsnr(img, d), 30.0) << what;
}

TEST(JpegLibjpeg, EverySizeUpTo48DecodesCleanly) {
    for (const auto& set : kSets) {
        for (int w = 1; w <= 48; ++w) {
            for (int h = 1; h <= 48; ++h) {
                Settings s;
                std::copy(set.f, set.f + 6, s.factors);
                s.quality = 90;
                expectDecodes(photoImage(w, h, static_cast<std::uint64_t>(w * 100 + h)), s,
                              std::string(set.name) + " " + std::to_string(w) + "x" +
                                  std::to_string(h));
                if (::testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

TEST(JpegLibjpeg, LargeAndLopsidedSizesDecodeCleanly) {
    const std::pair<int, int> sizes[] = {{100, 60}, {4096, 16}, {16, 4096}, {2000, 1500}};
    for (const auto& set : kSets) {
        for (auto [w, h] : sizes) {
            Settings s;
            std::copy(set.f, set.f + 6, s.factors);
            s.quality = 90;
            expectDecodes(photoImage(w, h, 11), s,
                          std::string(set.name) + " " + std::to_string(w) + "x" +
                              std::to_string(h));
        }
    }
}

// djpeg -strict treats every warning as fatal. For the fractional 2:3 ratio, which the
// library decodes to coefficients but not to pixels, jpegtran -strict reads the file.
// Starting a tool per file is slow, so the small sizes are those around the block and
// MCU edges (the library test above takes every size).
TEST(JpegLibjpeg, DjpegStrictAcceptsEveryFile) {
    TempDir dir;
    int files = 0;
    const int sides[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33, 47, 48};
    for (int set = 0; set < kToolSets; ++set) {
        const FactorSet& factorSet = kSets[set];
        std::vector<std::pair<int, int>> sizes = {{100, 60}, {4096, 16}, {16, 4096}, {2000, 1500}};
        for (int w : sides) {
            for (int h : sides) {
                sizes.push_back({w, h});
            }
        }
        Settings s;
        std::copy(factorSet.f, factorSet.f + 6, s.factors);
        s.quality = 90;
        const std::string folder = dir.file(std::to_string(files));
        std::filesystem::create_directory(folder);
        for (auto [w, h] : sizes) {
            writeFile(folder + "/" + std::to_string(w) + "x" + std::to_string(h) + ".jpg",
                      encodeFast(noisyImage(w, h, static_cast<std::uint64_t>(w + 7 * h)), s));
            ++files;
        }
        const std::string tool = integralRatios(s) ? "djpeg" : "jpegtran";
        // One process per file, eight at a time; a failing file prints its name.
        const ToolResult r =
            runTool({"sh", "-c",
                     "find \"$1\" -name '*.jpg' -print0 | xargs -0 -P 8 -n 1 sh -c '" + tool +
                         " -strict -outfile /dev/null \"$0\" 2>&1 || echo \"FAILED $0\"'",
                     "sh", folder});
        EXPECT_EQ(r.exitCode, 0) << factorSet.name << ": " << r.err;
        EXPECT_EQ(r.out.substr(0, 2000), "") << factorSet.name;
        EXPECT_EQ(r.err.substr(0, 2000), "") << factorSet.name;
    }
    EXPECT_EQ(files, kToolSets * (17 * 17 + 4));
}

TEST(JpegLibjpeg, FastSaveSettingsReadBackAs420Quality100) {
    TempDir dir;
    const Bgrx img = photoImage(120, 80, 3);
    cJPEG enc;
    enc.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    enc.Quality(100);
    enc.Comment(u"");
    ASSERT_EQ(enc.SampleHDC(viewOf(img), img.width, img.height), 0);
    const std::string path = dir.file("fast.jpg");
    ASSERT_EQ(enc.SaveFileJPG(path), 0);
    const ToolResult r = runTool({"identify", "-format", "%[jpeg:sampling-factor] %Q %w %h", path});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "2x2,1x1,1x1 100 120 80");
}

// A checkerboard puts a nonzero coefficient at zigzag 63 of every luminance block, so no
// luminance block ends in an EOB; an 8-pixel wide 4:2:0 picture still has a dummy block
// per MCU, which codes an EOB. The table must have a code for it.
TEST(JpegLibjpeg, DummyBlocksCodeAnEobTheTableHas) {
    Bgrx img{8, 16, std::vector<std::uint8_t>(8 * 16 * 4)};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = img.at(x, y);
            p[0] = p[1] = p[2] = ((x + y) % 2) ? 255 : 0;
        }
    }
    Settings s;
    s.quality = 100;
    cJPEG enc;
    enc.Quality(100);
    ASSERT_EQ(enc.SampleHDC(viewOf(img), 8, 16), 0);
    for (std::size_t b = 0; b < enc.components()[0].Coef.size(); b += 64) {
        ASSERT_NE(enc.components()[0].Coef[b + 63], 0);
    }
    const auto bytes = enc.EncodeToMemory();
    const std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    EXPECT_GT(enc.acTable(0).CodeMask[0], 0);
    const Decoded d = decodeJpeg(file);
    ASSERT_TRUE(d.ok) << d.message;
    EXPECT_EQ(d.warnings, 0) << d.message;
    EXPECT_GT(lumaPsnr(img, d), 30.0);
    EXPECT_EQ(file, encodeReference(img, s));
}

// Fast Save's settings against cjpeg -quality 100 -sample 2x2,1x1,1x1 -optimize, both
// decoded by the same library.
TEST(JpegLibjpeg, QualityAndSizeAgainstCjpegAtFastSaveSettings) {
    TempDir dir;
    const std::pair<const char*, Bgrx> pictures[] = {{"photo", photoImage(640, 480, 21)},
                                                     {"screenshot", screenshotImage(640, 480, 22)}};
    for (const auto& [name, img] : pictures) {
        std::vector<std::uint8_t> ppm;
        const std::string header =
            "P6\n" + std::to_string(img.width) + " " + std::to_string(img.height) + "\n255\n";
        ppm.insert(ppm.end(), header.begin(), header.end());
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                const std::uint8_t* p = img.at(x, y);
                ppm.insert(ppm.end(), {p[2], p[1], p[0]});
            }
        }
        writeFile(dir.file("in.ppm"), ppm);
        const ToolResult r =
            runTool({"cjpeg", "-quality", "100", "-sample", "2x2,1x1,1x1", "-optimize", "-outfile",
                     dir.file("ref.jpg"), dir.file("in.ppm")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto theirs = readFile(dir.file("ref.jpg"));

        Settings s;
        s.quality = 100;
        const auto ours = encodeFast(img, s);
        const Decoded dOurs = decodeJpeg(ours);
        const Decoded dTheirs = decodeJpeg(theirs);
        ASSERT_TRUE(dOurs.ok && dTheirs.ok);
        const double psnrOurs = rgbPsnr(img, dOurs);
        const double psnrTheirs = rgbPsnr(img, dTheirs);
        RecordProperty(std::string(name) + "_psnr_ours", std::to_string(psnrOurs));
        RecordProperty(std::string(name) + "_psnr_cjpeg", std::to_string(psnrTheirs));
        RecordProperty(std::string(name) + "_size_ratio",
                       std::to_string(static_cast<double>(ours.size()) / theirs.size()));
        std::printf("%s: PSNR ours %.3f dB, cjpeg %.3f dB; size ours %zu, cjpeg %zu (%.3fx)\n",
                    name, psnrOurs, psnrTheirs, ours.size(), theirs.size(),
                    static_cast<double>(ours.size()) / theirs.size());
        EXPECT_GE(psnrOurs, psnrTheirs - 0.3) << name;
        EXPECT_LE(static_cast<double>(ours.size()), 1.05 * static_cast<double>(theirs.size()))
            << name;
    }
}

} // namespace
} // namespace jpegtest
