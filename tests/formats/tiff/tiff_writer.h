#pragma once

// A small TIFF byte writer for the tests: a header, pixel strips and one directory whose
// fields say whatever the test wants, true or not. Values that fit in four bytes stand in
// the entry; longer ones follow the strips. A field can carry a raw value field instead
// (an offset or number pointing anywhere), and the directory's place and entry count can
// be set by hand, so that every lie a damaged file may tell can be written.

#include <cstdint>
#include <optional>
#include <vector>

namespace tifftest {

enum Type : std::uint16_t { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5 };

struct Field {
    std::uint16_t tag = 0;
    std::uint16_t type = Short;
    std::vector<std::uint32_t> values;
    // When set: the entry's count and four-byte value field as written, values ignored.
    std::optional<std::uint32_t> rawCount;
    std::optional<std::uint32_t> rawValue;
};

class TiffWriter {
public:
    bool bigEndian = false;
    std::uint16_t version = 42;
    std::vector<Field> fields;
    // Pixel strips; unless the fields name them, StripOffsets and StripByteCounts (LONG)
    // are added for them.
    std::vector<std::vector<std::uint8_t>> strips;
    std::optional<std::uint32_t> ifdOffset;
    std::optional<std::uint16_t> entryCount;

    TiffWriter& field(std::uint16_t tag, std::uint16_t type, std::vector<std::uint32_t> values) {
        fields.push_back({tag, type, std::move(values), {}, {}});
        return *this;
    }
    TiffWriter& raw(std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                    std::uint32_t value) {
        fields.push_back({tag, type, {}, count, value});
        return *this;
    }
    bool has(std::uint16_t tag) const {
        for (const Field& f : fields) {
            if (f.tag == tag) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::uint8_t> build() const {
        std::vector<std::uint8_t> out;
        put16(out, bigEndian ? 0x4D4D : 0x4949);
        if (bigEndian) { // the mark reads the same either way round
            out[0] = out[1] = 'M';
        }
        put16(out, version);
        put32(out, 0); // the directory's offset, written last
        std::vector<std::uint32_t> offsets, counts;
        for (const auto& strip : strips) {
            offsets.push_back(static_cast<std::uint32_t>(out.size()));
            counts.push_back(static_cast<std::uint32_t>(strip.size()));
            out.insert(out.end(), strip.begin(), strip.end());
        }
        std::vector<Field> all = fields;
        if (!strips.empty() && !has(273)) {
            all.push_back({273, Long, offsets, {}, {}});
        }
        if (!strips.empty() && !has(279)) {
            all.push_back({279, Long, counts, {}, {}});
        }
        // Long values first, each at an even offset, then the directory.
        std::vector<std::uint32_t> valueField(all.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Field& f = all[i];
            if (f.rawValue) {
                valueField[i] = *f.rawValue;
                continue;
            }
            const std::size_t bytes = f.values.size() * size(f.type);
            if (bytes > 4) {
                if (out.size() % 2) {
                    out.push_back(0);
                }
                valueField[i] = static_cast<std::uint32_t>(out.size());
                for (std::uint32_t v : f.values) {
                    putValue(out, f.type, v);
                }
            }
        }
        if (out.size() % 2) {
            out.push_back(0);
        }
        const auto ifd = static_cast<std::uint32_t>(out.size());
        patch32(out, 4, ifdOffset.value_or(ifd));
        put16(out, entryCount.value_or(static_cast<std::uint16_t>(all.size())));
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Field& f = all[i];
            put16(out, f.tag);
            put16(out, f.type);
            put32(out, f.rawCount.value_or(static_cast<std::uint32_t>(f.values.size())));
            if (f.rawValue || f.values.size() * size(f.type) > 4) {
                put32(out, valueField[i]);
                continue;
            }
            std::vector<std::uint8_t> inline4;
            for (std::uint32_t v : f.values) {
                putValue(inline4, f.type, v);
            }
            inline4.resize(4, 0);
            out.insert(out.end(), inline4.begin(), inline4.end());
        }
        put32(out, 0); // no next directory
        return out;
    }

private:
    static std::size_t size(std::uint16_t type) {
        switch (type) {
        case Short:
            return 2;
        case Long:
            return 4;
        case Rational:
            return 8;
        default:
            return 1;
        }
    }
    void put16(std::vector<std::uint8_t>& out, std::uint32_t v) const {
        if (bigEndian) {
            out.insert(out.end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
        } else {
            out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
        }
    }
    void put32(std::vector<std::uint8_t>& out, std::uint32_t v) const {
        if (bigEndian) {
            out.insert(out.end(), {std::uint8_t(v >> 24), std::uint8_t(v >> 16),
                                   std::uint8_t(v >> 8), std::uint8_t(v)});
        } else {
            out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                   std::uint8_t(v >> 24)});
        }
    }
    void patch32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) const {
        std::vector<std::uint8_t> b;
        put32(b, v);
        std::copy(b.begin(), b.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    }
    void putValue(std::vector<std::uint8_t>& out, std::uint16_t type, std::uint32_t v) const {
        switch (type) {
        case Short:
            put16(out, v);
            break;
        case Long:
            put32(out, v);
            break;
        case Rational:
            put32(out, v);
            put32(out, 1);
            break;
        default:
            out.push_back(static_cast<std::uint8_t>(v));
        }
    }
};

// A baseline file: width x height with the given samples and strips (one strip holding
// `pixels` unless the test adds its own), uncompressed.
inline TiffWriter baseline(std::uint32_t width, std::uint32_t height, std::uint32_t samples,
                           std::uint32_t bits, std::uint32_t photometric,
                           std::vector<std::uint8_t> pixels) {
    TiffWriter w;
    w.field(256, Long, {width}).field(257, Long, {height});
    w.field(258, Short, std::vector<std::uint32_t>(samples, bits));
    w.field(259, Short, {1}).field(262, Short, {photometric});
    w.field(277, Short, {samples}).field(278, Long, {height});
    w.strips.push_back(std::move(pixels));
    return w;
}

} // namespace tifftest
