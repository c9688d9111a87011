#pragma once

#include "core/pixel_view.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace testimages {

// An image in display memory order (B, G, R, X per pixel) with padded rows, so that
// an encoder that ignores the stride or swaps channels shows it.
struct DisplayImage {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint8_t> memory;

    DisplayImage(int w, int h, int padding = 12)
        : width(w), height(h), stride(w * 4 + padding),
          memory(static_cast<std::size_t>(stride) * h, 0xEE) {}

    void set(int x, int y, std::uint32_t rgb) {
        std::uint8_t* p = memory.data() + static_cast<std::size_t>(y) * stride + x * 4;
        p[0] = static_cast<std::uint8_t>(rgb);
        p[1] = static_cast<std::uint8_t>(rgb >> 8);
        p[2] = static_cast<std::uint8_t>(rgb >> 16);
        p[3] = 0xFF;
    }
    std::uint32_t get(int x, int y) const {
        const std::uint8_t* p = memory.data() + static_cast<std::size_t>(y) * stride + x * 4;
        return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    pixels::ConstView view() const { return {memory.data(), stride, width, height}; }

    // The expected pixels as 0x00RRGGBB, rows from the top.
    std::vector<std::uint32_t> rgb() const {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                out.push_back(get(x, y));
            }
        }
        return out;
    }
};

inline constexpr std::uint32_t red = 0xFF0000;
inline constexpr std::uint32_t blue = 0x0000FF;

// A 6 x 5 "F", red on blue: no symmetry, so flips, transposes and R/B swaps all show.
inline DisplayImage letterF() {
    static const char* rows[] = {"......", ".####.", ".#....", ".###..", ".#...."};
    DisplayImage image(6, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            image.set(x, y, rows[y][x] == '#' ? red : blue);
        }
    }
    return image;
}

// Every pixel a different, irregular colour (a cheap hash of the position).
inline DisplayImage noise(int w, int h) {
    DisplayImage image(w, h);
    std::uint32_t state = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            image.set(x, y, state >> 8);
        }
    }
    return image;
}

// A folder of its own below the system's temporary folder, removed with its contents.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rarevo-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("mkdtemp failed");
        }
        m_path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path m_path;
};

inline std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace testimages
