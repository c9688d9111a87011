/*
 * Parses a classic TIFF header and its first directory into a Layout, then decodes the strips row
 * by row through a RowPainter into a pixel view. The reader takes uncompressed or PackBits strips
 * of 1-bit, 8-bit or 3 x 8-bit pixels. readLayout first collects the known fields in one pass and
 * records what the pixels are said to be, for error text. It then checks each property in turn,
 * chooses the colours, and last checks every strip the rows need. decodeStrips relies on that
 * checked Layout and does not recheck offsets. decode runs both steps and owns the bitmap;
 * refusalText turns an error and a PixelKind into a message.
 */
#include "formats/tiff/reader.h"

#include "formats/tiff/file_bytes.h"
#include "formats/tiff/pack_bits.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tiffdec {

namespace {

// TIFF 6.0 field types the reader takes values of.
constexpr std::uint16_t typeByte = 1;
constexpr std::uint16_t typeShort = 3;
constexpr std::uint16_t typeLong = 4;

// The tags the reader looks at, in one table so that a directory is read in one pass.
enum Tag : std::size_t {
    // Each enumerator indexes the Fields array, and tagCount sizes it. The tile tags must stay
    // contiguous from tileWidth to tileByteCounts, because readFields tests that range.
    imageWidth,
    imageLength,
    bitsPerSample,
    compression,
    photometric,
    fillOrder,
    stripOffsets,
    samplesPerPixel,
    rowsPerStrip,
    stripByteCounts,
    planarConfiguration,
    colorMap,
    tileWidth,
    tileLength,
    tileOffsets,
    tileByteCounts,
    inkSet,
    extraSamples,
    sampleFormat,
    tagCount
};

// Maps a TIFF tag number to its slot. Any other number gives nullopt, and readFields skips that
// entry.
std::optional<Tag> tagOf(std::uint16_t number) {
    switch (number) {
    case 256:
        return imageWidth;
    case 257:
        return imageLength;
    case 258:
        return bitsPerSample;
    case 259:
        return compression;
    case 262:
        return photometric;
    case 266:
        return fillOrder;
    case 273:
        return stripOffsets;
    case 277:
        return samplesPerPixel;
    case 278:
        return rowsPerStrip;
    case 279:
        return stripByteCounts;
    case 284:
        return planarConfiguration;
    case 320:
        return colorMap;
    case 322:
        return tileWidth;
    case 323:
        return tileLength;
    case 324:
        return tileOffsets;
    case 325:
        return tileByteCounts;
    case 332:
        return inkSet;
    case 338:
        return extraSamples;
    case 339:
        return sampleFormat;
    default:
        return std::nullopt;
    }
}

// Bytes per value of the three accepted field types. A result of 0 marks any other type, which
// readFields refuses for every field except the tile ones.
int typeSize(std::uint16_t type) {
    switch (type) {
    case typeByte:
        return 1;
    case typeShort:
        return 2;
    case typeLong:
        return 4;
    default:
        return 0;
    }
}

// Reads value `index` at offset + index * size; for example, the third SHORT of a field at 100 is
// read at 104. Callers here keep the index below the count readFields checked. The default branch
// serves LONG, the only other type readFields lets through for fields that are read.
std::uint32_t valueAt(const FileBytes& bytes, const FieldValues& field, std::uint32_t index) {
    const std::uint64_t at = field.offset + std::uint64_t(index) * typeSize(field.type);
    switch (field.type) {
    case typeByte:
        return bytes.u8(at);
    case typeShort:
        return bytes.u16(at);
    default:
        return bytes.u32(at);
    }
}

using Fields = std::array<std::optional<FieldValues>, tagCount>;

// Reads the directory at `at`: each field the reader uses, the first time it appears,
// with its values located and checked to lie inside the file.
Error readFields(const FileBytes& bytes, std::uint64_t at, Fields& fields) {
    // The entry count is two bytes at `at`. That offset comes from the file, so it is checked like
    // any other.
    if (!bytes.contains(at, 2)) {
        return Error::truncated;
    }
    const std::uint16_t entries = bytes.u16(at);
    // Each entry is 12 bytes: tag, type, count, then four bytes holding either the values or their
    // offset. All entries are checked at once, so the loop can read any of them.
    if (!bytes.contains(at + 2, std::uint64_t(entries) * 12)) {
        return Error::truncated;
    }
    for (std::uint16_t i = 0; i < entries; ++i) {
        const std::uint64_t entry = at + 2 + std::uint64_t(i) * 12;
        const std::optional<Tag> tag = tagOf(bytes.u16(entry));
        // A later duplicate of a tag is ignored before its type or count is looked at, so it can
        // never fail the read.
        if (!tag || fields[*tag]) {
            continue;
        }
        FieldValues field{bytes.u16(entry + 2), bytes.u32(entry + 4), 0};
        // Tile fields are stored without checking their type or count, because readLayout refuses
        // tiled images by presence alone.
        if (*tag >= tileWidth && *tag <= tileByteCounts) {
            fields[*tag] = field; // their presence is all that counts
            continue;
        }
        const int size = typeSize(field.type);
        if (size == 0 || field.count == 0) {
            return Error::badField;
        }
        const std::uint64_t length = std::uint64_t(field.count) * size;
        // Values of up to four bytes sit in the entry itself at entry + 8; longer ones lie at the
        // offset stored there. For example, 2 SHORTs fit in the entry, while 3 SHORTs (6 bytes)
        // are read from the offset.
        field.offset = length <= 4 ? entry + 8 : bytes.u32(entry + 8);
        // The 64-bit length, at most (2^32 - 1) * 4, cannot overflow, so contains() sees the true
        // extent.
        if (!bytes.contains(field.offset, length)) {
            return Error::truncated;
        }
        fields[*tag] = field;
    }
    return Error::none;
}

// Reads values through the Fields table by reference. It must not outlive the bytes or the table
// it refers to.
class FieldReader {
public:
    FieldReader(const FileBytes& bytes, const Fields& fields) : m_bytes(bytes), m_fields(fields) {}
    bool has(Tag tag) const { return m_fields[tag].has_value(); }
    const FieldValues& field(Tag tag) const { return *m_fields[tag]; }
    // The first value, or the TIFF 6.0 default when the field is absent.
    std::uint32_t first(Tag tag, std::uint32_t fallback) const {
        return has(tag) ? valueAt(m_bytes, field(tag), 0) : fallback;
    }
    // Whether each of `samples` values equals `expected`; a field with fewer values than
    // samples repeats its first for the rest.
    bool allSamples(Tag tag, std::uint32_t samples, std::uint32_t fallback,
                    std::uint32_t expected) const {
        // An absent field stands for `samples` copies of its default, so the answer is whether the
        // default equals `expected`.
        if (!has(tag)) {
            return fallback == expected;
        }
        // Only min(samples, count) values are compared. With 3 samples and a single value 8, that
        // one value decides.
        const std::uint32_t n = std::min(samples, field(tag).count);
        for (std::uint32_t i = 0; i < n; ++i) {
            if (valueAt(m_bytes, field(tag), i) != expected) {
                return false;
            }
        }
        return true;
    }

private:
    const FileBytes& m_bytes;
    const Fields& m_fields;
};

// What the pixels are said to be made of, every value as the file gives it.
PixelKind pixelKind(const FileBytes& bytes, const FieldReader& f) {
    PixelKind kind;
    kind.photometric = f.first(photometric, PixelKind::noPhotometric);
    kind.inkSet = f.first(inkSet, 1);
    kind.samples = f.first(samplesPerPixel, 1);
    if (f.has(bitsPerSample)) {
        // A field with fewer values than samples repeats its first for the rest.
        const FieldValues& bits = f.field(bitsPerSample);
        const std::uint32_t first = valueAt(bytes, bits, 0);
        const std::uint32_t n = std::min(kind.samples, bits.count);
        // All four slots are filled. For example, 3 samples with BitsPerSample 8,16 give 8,16,8,8:
        // n is 2, so slots 2 and 3 take the first value.
        for (std::uint32_t i = 0; i < kind.bits.size(); ++i) {
            kind.bits[i] = i < n ? valueAt(bytes, bits, i) : first;
        }
        // Only the values actually present are compared, so a single value never differs. The loop
        // stops at the first mismatch.
        for (std::uint32_t i = 1; i < n && !kind.bitsDiffer; ++i) {
            kind.bitsDiffer = valueAt(bytes, bits, i) != first;
        }
    }
    if (f.has(extraSamples)) {
        // 1 associated, 2 unassociated alpha.
        const FieldValues& extra = f.field(extraSamples);
        kind.extraSamples = extra.count;
        // The scan stops at the first alpha sample. extraSamples keeps the full count for the
        // message.
        for (std::uint32_t i = 0; i < extra.count && !kind.alpha; ++i) {
            const std::uint32_t meaning = valueAt(bytes, extra, i);
            kind.alpha = meaning == 1 || meaning == 2;
        }
    }
    return kind;
}

// Photometric interpretations of TIFF 6.0.
constexpr std::uint32_t whiteIsZero = 0;
constexpr std::uint32_t blackIsZero = 1;
constexpr std::uint32_t rgb = 2;
constexpr std::uint32_t paletteColor = 3;
constexpr std::uint32_t absent = 0xFFFFFFFF;

// Which pixels the samples make, and their colours. A file without a photometric
// interpretation draws as the reader always has: 1-bit white is zero, 8-bit through
// its colour map when it has one and as a grey ramp otherwise, 24-bit as RGB.
Error choosePixels(const FileBytes& bytes, const FieldReader& f, std::uint32_t samples, int bits,
                   Layout& layout) {
    const std::uint32_t photo = f.first(photometric, absent);
    // The layout records 0 when the field is absent.
    layout.photometric = photo == absent ? 0 : static_cast<std::int16_t>(photo);
    // Three samples are always taken as 24-bit RGB; readLayout has already required 8 bits for
    // each.
    if (samples == 3) {
        layout.bitsPerPixel = 24;
        return photo == absent || photo == rgb ? Error::none : Error::photometric;
    }
    layout.bitsPerPixel = bits;
    if (bits == 1) {
        if (photo != absent && photo != whiteIsZero && photo != blackIsZero) {
            return Error::photometric;
        }
        // SetMonoPalette gets 1 only for BlackIsZero; an absent field and WhiteIsZero both give 0.
        const CBitmap::MonoPalette mono = CBitmap::SetMonoPalette(photo == blackIsZero ? 1 : 0);
        std::copy(mono.begin(), mono.end(), layout.colors.begin());
        return Error::none;
    }
    // Without a photometric field, a ColorMap alone is enough to make an 8-bit image palette
    // colour.
    const bool palette = photo == paletteColor || (photo == absent && f.has(colorMap));
    if (!palette) {
        if (photo != absent && photo != whiteIsZero && photo != blackIsZero) {
            return Error::photometric;
        }
        const CBitmap::GrayPalette gray = CBitmap::MakeGrayPalette(8);
        std::copy(gray.entries.begin(), gray.entries.end(), layout.colors.begin());
        // WhiteIsZero reverses the whole palette, so the grey ramp runs the other way.
        if (photo == whiteIsZero) {
            std::reverse(layout.colors.begin(), layout.colors.end());
        }
        return Error::none;
    }
    // A colour map holds 3 x 2^8 16-bit entries: all reds, all greens, all blues; each
    // colour is the high byte of its entry.
    if (!f.has(colorMap)) {
        return Error::colorMap;
    }
    const FieldValues& map = f.field(colorMap);
    // Exactly 768 SHORTs are required, because the loop below reads 3 x 256 of them. A map sized
    // for fewer bits is refused.
    if (map.type != typeShort || map.count != 3 * 256) {
        return Error::colorMap;
    }
    std::array<std::uint8_t, 3 * 256> rgbBytes{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        for (std::uint32_t c = 0; c < 3; ++c) {
            // Entry i of colour c is value c * 256 + i; for example, the green of index 5 is value
            // 261. The bytes are packed as r, g, b for each index.
            rgbBytes[3 * i + c] = static_cast<std::uint8_t>(valueAt(bytes, map, c * 256 + i) >> 8);
        }
    }
    layout.colors = CBitmap::SetPaletteFromColorMap(rgbBytes);
    return Error::none;
}

// The strips the rows need: each inside the file and long enough to fill its rows
// (PackBits gives at most 128 bytes for a run of two, 64 per byte read).
Error checkStrips(const FileBytes& bytes, const Layout& layout) {
    // Strips are only checked here, never decoded. Offsets and counts are read at indexes below
    // stripCount, which readLayout has already matched against the field counts.
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(layout.BytesPerRow());
    for (std::int32_t i = 0; i < layout.stripCount; ++i) {
        const std::uint64_t offset = valueAt(bytes, layout.stripOffsets, i);
        const std::uint64_t length = valueAt(bytes, layout.stripByteCounts, i);
        if (!bytes.contains(offset, length)) {
            return Error::truncated;
        }
        // firstRow is 64-bit, so i * rowsPerStrip cannot overflow. The last strip gets only the
        // rows left; for example, height 10 at 4 rows a strip gives 4, 4 and 2.
        const std::int64_t firstRow = std::int64_t(i) * layout.rowsPerStrip;
        const std::uint64_t rows =
            std::min<std::int64_t>(layout.rowsPerStrip, layout.height - firstRow);
        // For example, 4 rows of 100 bytes need 400. An uncompressed strip must be 400 bytes long;
        // a PackBits strip must be at least 7 bytes, since 6 * 64 = 384 falls short and 7 * 64 =
        // 448 does not.
        const std::uint64_t most = layout.compression == compressionPackBits ? length * 64 : length;
        if (most < rows * rowBytes) {
            return Error::stripTooShort;
        }
    }
    return Error::none;
}

// For example, plural(3, "bit", "bits") gives "3 bits".
std::string plural(std::uint32_t n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// "CMYK", "RGB with alpha": what the photometric interpretation and the extra samples
// make of a pixel; empty without a photometric interpretation.
std::string colourName(const PixelKind& kind) {
    switch (kind.photometric) {
    case PixelKind::noPhotometric:
        return {};
    case whiteIsZero:
    case blackIsZero:
        return "grey";
    case rgb:
        return "RGB";
    case paletteColor:
        return "palette colour";
    // choosePixels refuses every value named here other than 0 to 3; these names serve only the
    // message.
    case 4:
        return "a transparency mask";
    case 5:
        return kind.inkSet == 2 ? "separated colour of inks other than CMYK" : "CMYK";
    case 6:
        return "YCbCr";
    case 8:
        return "CIE L*a*b*";
    case 9:
        return "ICC L*a*b*";
    case 10:
        return "ITU L*a*b*";
    default:
        return "of photometric interpretation " + std::to_string(kind.photometric);
    }
}

// "4 samples of 8 bits a pixel", "3 samples of 8, 16 and 8 bits a pixel".
std::string samplesOfBits(const PixelKind& kind) {
    std::string bits;
    if (!kind.bitsDiffer) {
        bits = plural(kind.bits[0], "bit", "bits");
    } else if (kind.samples <= kind.bits.size()) {
        for (std::uint32_t i = 0; i < kind.samples; ++i) {
            bits += (i == 0                  ? ""
                     : i + 1 == kind.samples ? " and "
                                             : ", ") +
                    std::to_string(kind.bits[i]);
        }
        bits += " bits";
    } else {
        bits = "differing sizes";
    }
    return plural(kind.samples, "sample", "samples") + " of " + bits + " a pixel";
}

} // namespace

std::string refusalText(Error error, const PixelKind& kind) {
    // Only the three errors about what a pixel is made of get the descriptive text.
    if (error != Error::samplesPerPixel && error != Error::bitsPerSample &&
        error != Error::photometric) {
        return errorText(error);
    }
    // Alpha takes priority over the count, so one alpha sample among two extras reads "with
    // alpha".
    const std::string extra = kind.alpha               ? "with alpha"
                              : kind.extraSamples == 1 ? "with an extra sample"
                              : kind.extraSamples > 1
                                  ? "with " + std::to_string(kind.extraSamples) + " extra samples"
                                  : "";
    const std::string colour = colourName(kind);
    std::string holds = "The TIFF image ";
    // Without a photometric field there is no colour name, so the sentence says what the image
    // has. For example, 1 sample of 16 bits gives "The TIFF image has 1 sample of 16 bits a
    // pixel".
    if (colour.empty()) {
        holds += "has " + samplesOfBits(kind) + (extra.empty() ? "" : ", " + extra);
    } else {
        holds += "is " + colour + (extra.empty() ? "" : " " + extra) + ", " + samplesOfBits(kind);
    }
    return holds + "; only black and white (1 bit), grey or palette (8 bits) and RGB (3 x 8 bits) "
                   "images can be read";
}

Error readLayout(std::span<const std::uint8_t> file, const Limits& limits, Layout& layout) {
    // The layout is reset first, so a failure leaves defaults in every field not yet set. kind is
    // filled before most checks, so that a refusal can still describe the file.
    layout = Layout{};
    if (file.size() < 2 ||
        !((file[0] == 'I' && file[1] == 'I') || (file[0] == 'M' && file[1] == 'M'))) {
        return Error::notTiff;
    }
    // "MM" means big-endian and "II" little-endian; the two bytes were checked just above.
    const FileBytes bytes(file, file[0] == 'M');
    layout.bigEndian = bytes.bigEndian();
    if (!bytes.contains(0, 8)) {
        return Error::truncated;
    }
    if (bytes.u16(2) != 42) {
        return Error::notClassicTiff;
    }
    Fields fields;
    // The first directory's offset is at byte 4. readFields checks it before reading.
    if (const Error e = readFields(bytes, bytes.u32(4), fields); e != Error::none) {
        return e;
    }
    const FieldReader f(bytes, fields);
    layout.kind = pixelKind(bytes, f);
    // Tiling is refused before the required fields are checked, so a tiled file without strip
    // fields reports tiled rather than a missing field.
    if (f.has(tileWidth) || f.has(tileLength) || f.has(tileOffsets) || f.has(tileByteCounts)) {
        return Error::tiled;
    }
    if (!f.has(imageWidth) || !f.has(imageLength) || !f.has(stripOffsets) ||
        !f.has(stripByteCounts)) {
        return Error::missingField;
    }
    // The compression is recorded before it is checked, so the layout also names a method that is
    // refused.
    const std::uint32_t method = f.first(compression, compressionNone);
    layout.compression = static_cast<std::uint16_t>(method);
    if (method != compressionNone && method != compressionPackBits) {
        return Error::compression;
    }
    // FillOrder 2 gets its own error; any value other than 1 or 2 is a bad field.
    const std::uint32_t fill = f.first(fillOrder, 1);
    if (fill != 1) {
        return fill == 2 ? Error::fillOrder : Error::badField;
    }
    const std::uint32_t samples = f.first(samplesPerPixel, 1);
    // Any ExtraSamples field is refused, even with one or three samples.
    if ((samples != 1 && samples != 3) || f.has(extraSamples)) {
        return Error::samplesPerPixel;
    }
    const std::uint32_t bits = f.first(bitsPerSample, 1);
    // The first BitsPerSample value must fit the sample count, and allSamples then requires every
    // listed value to equal it. So 8,8,16 for three samples is refused.
    if (!((samples == 1 && (bits == 1 || bits == 8)) || (samples == 3 && bits == 8)) ||
        !f.allSamples(bitsPerSample, samples, 1, bits)) {
        return Error::bitsPerSample;
    }
    // SampleFormat must be 1 for each sample; 1 is also its default.
    if (!f.allSamples(sampleFormat, samples, 1, 1)) {
        return Error::sampleFormat;
    }
    // With one sample the planar configuration changes nothing.
    const std::uint32_t planar = f.first(planarConfiguration, 1);
    if (planar != 1 && planar != 2) {
        return Error::badField;
    }
    if (planar == 2 && samples > 1) {
        return Error::planar;
    }

    const std::uint32_t width = f.first(imageWidth, 0);
    const std::uint32_t height = f.first(imageLength, 0);
    if (width == 0 || height == 0) {
        return Error::emptyImage;
    }
    // The product is taken in 64 bits. For example, 32767 x 32767 fits, yet exceeds the default
    // maxPixels of 64 x 1024 x 1024.
    if (width > limits.maxSide || height > limits.maxSide ||
        std::int64_t(width) * height > limits.maxPixels) {
        return Error::tooLarge;
    }
    // These casts fit in int32 as long as limits.maxSide does.
    layout.width = static_cast<std::int32_t>(width);
    layout.height = static_cast<std::int32_t>(height);
    if (const Error e = choosePixels(bytes, f, samples, static_cast<int>(bits), layout);
        e != Error::none) {
        return e;
    }

    // Without RowsPerStrip the image is one strip (TIFF 6.0 default 2^32 - 1).
    const std::uint32_t perStrip = f.first(rowsPerStrip, 0xFFFFFFFF);
    if (perStrip == 0) {
        return Error::rowsPerStrip;
    }
    // Clamping to the height turns the default into one strip of all rows. stripCount rounds up:
    // 10 rows at 3 a strip need (10 + 2) / 3 = 4 strips.
    layout.rowsPerStrip = static_cast<std::int32_t>(std::min(perStrip, height));
    layout.stripCount = static_cast<std::int32_t>((std::int64_t(height) + layout.rowsPerStrip - 1) /
                                                  layout.rowsPerStrip);
    layout.stripOffsets = f.field(stripOffsets);
    layout.stripByteCounts = f.field(stripByteCounts);
    // More offsets or counts than needed are allowed; only the first stripCount are read.
    if (layout.stripOffsets.count < std::uint32_t(layout.stripCount) ||
        layout.stripByteCounts.count < std::uint32_t(layout.stripCount)) {
        return Error::tooFewStrips;
    }
    // The strips are checked last, because that check needs the final rows per strip, byte order
    // and bits per pixel.
    return checkStrips(bytes, layout);
}

Error decodeStrips(std::span<const std::uint8_t> file, const Layout& layout,
                   const pixels::View& out, std::uint64_t* bytesRead) {
    // With no bytesRead pointer the count goes to a local, so the code below can always add to
    // `read`.
    std::uint64_t uncounted = 0;
    std::uint64_t& read = bytesRead ? *bytesRead : uncounted;
    read = 0;
    const FileBytes bytes(file, layout.bigEndian);
    const CBitmap::RowPainter painter(layout.bitsPerPixel, true, layout.colors);
    const std::size_t rowBytes = static_cast<std::size_t>(layout.BytesPerRow());
    std::vector<std::uint8_t> row;
    // Only PackBits needs a row buffer; uncompressed rows are painted straight from the strip.
    if (layout.compression == compressionPackBits) {
        row.resize(rowBytes);
    }
    for (std::int32_t i = 0; i < layout.stripCount; ++i) {
        const std::int32_t firstRow = i * layout.rowsPerStrip;
        const std::int32_t rows = std::min(layout.rowsPerStrip, layout.height - firstRow);
        // span() does no bounds check of its own. It relies on checkStrips having accepted these
        // offsets and counts, so the Layout must come from readLayout on this same file.
        const std::span<const std::uint8_t> strip = bytes.span(
            valueAt(bytes, layout.stripOffsets, i), valueAt(bytes, layout.stripByteCounts, i));
        if (layout.compression == compressionNone) {
            for (std::int32_t r = 0; r < rows; ++r) {
                // checkStrips made each uncompressed strip at least rows * rowBytes long, so every
                // row pointer lies inside it.
                painter.paint(strip.data() + r * rowBytes, out.row(firstRow + r), layout.width);
            }
            read += std::uint64_t(rows) * rowBytes;
            continue;
        }
        // Each PackBits header but the no-op 128 writes at least half the bytes it reads
        // (a literal of one byte: two read, one written), so rows of n bytes never need
        // more than 2n bytes of their strip. Reading no further keeps the work within
        // twice the picture's bytes, also when every strip points at one long run of
        // no-ops.
        const std::uint64_t most = 2 * std::uint64_t(rows) * rowBytes;
        // A new decoder for each strip, so a run never carries over from one strip into the next.
        PackBitsDecoder decoder(strip.first(std::min<std::uint64_t>(strip.size(), most)));
        for (std::int32_t r = 0; r < rows; ++r) {
            // A short row means the capped input ran out. The error is packBitsPadding when the
            // strip held more bytes beyond the cap, and stripTooShort otherwise. The bytes read
            // are counted before returning.
            if (decoder.decode(row) < rowBytes) {
                read += decoder.bytesRead();
                return strip.size() > most ? Error::packBitsPadding : Error::stripTooShort;
            }
            painter.paint(row.data(), out.row(firstRow + r), layout.width);
        }
        read += decoder.bytesRead();
    }
    return Error::none;
}

Decoded decode(std::span<const std::uint8_t> file, const Limits& limits) {
    Decoded result;
    Layout layout;
    result.error = readLayout(file, limits, layout);
    if (result.error != Error::none) {
        return result;
    }
    // The bitmap is allocated only after readLayout has accepted the sizes, so the limits bound
    // this allocation.
    result.bitmap = CBitmap::Bitmap::allocate(layout.width, layout.height);
    result.error = decodeStrips(file, layout, result.bitmap.view(), &result.bytesRead);
    if (result.error != Error::none) {
        // A failed decode drops the partly written bitmap, so callers get an empty bitmap together
        // with the error.
        result.bitmap = {};
    }
    return result;
}

} // namespace tiffdec
