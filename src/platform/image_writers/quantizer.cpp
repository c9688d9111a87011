#include "platform/image_writers/quantizer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace imagewriters {
namespace {

struct ColourCount {
    std::uint32_t rgb = 0; // 0x00RRGGBB
    std::uint32_t count = 0;
};

int channel(std::uint32_t rgb, int axis) {
    return static_cast<int>((rgb >> (16 - 8 * axis)) & 0xFF);
}

// Weighted sums of a set of colours; enough to give its mean and its squared error.
struct Moments {
    double weight = 0;
    std::array<double, 3> sum{};
    std::array<double, 3> squares{};

    void add(const ColourCount& c) {
        const double w = c.count;
        weight += w;
        for (int a = 0; a < 3; ++a) {
            const double v = channel(c.rgb, a);
            sum[a] += w * v;
            squares[a] += w * v * v;
        }
    }
    double error(int a) const { return weight > 0 ? squares[a] - sum[a] * sum[a] / weight : 0; }
    double error() const { return error(0) + error(1) + error(2); }
    Moments minus(const Moments& part) const {
        Moments rest = *this;
        rest.weight -= part.weight;
        for (int a = 0; a < 3; ++a) {
            rest.sum[a] -= part.sum[a];
            rest.squares[a] -= part.squares[a];
        }
        return rest;
    }
    std::uint32_t mean() const {
        std::uint32_t rgb = 0;
        for (int a = 0; a < 3; ++a) {
            const auto v =
                static_cast<std::uint32_t>(std::lround(std::clamp(sum[a] / weight, 0.0, 255.0)));
            rgb |= v << (16 - 8 * a);
        }
        return rgb;
    }
};

struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    Moments moments;
    bool splittable = true;
};

Moments momentsOf(const std::vector<ColourCount>& colours, std::size_t begin, std::size_t end) {
    Moments m;
    for (std::size_t i = begin; i < end; ++i) {
        m.add(colours[i]);
    }
    return m;
}

// Splits the box with the largest squared error, along its axis of largest variance, at
// the cut that leaves the smallest total error, until there are maxColours boxes or no
// box holds two colours.
std::vector<std::uint32_t> medianCut(std::vector<ColourCount> colours, int maxColours) {
    std::vector<Box> boxes;
    boxes.push_back({0, colours.size(), momentsOf(colours, 0, colours.size())});
    while (static_cast<int>(boxes.size()) < maxColours) {
        Box* worst = nullptr;
        for (Box& box : boxes) {
            if (box.splittable && box.end - box.begin >= 2 &&
                (!worst || box.moments.error() > worst->moments.error())) {
                worst = &box;
            }
        }
        if (!worst || worst->moments.error() <= 0) {
            break;
        }
        int axis = 0;
        for (int a = 1; a < 3; ++a) {
            if (worst->moments.error(a) > worst->moments.error(axis)) {
                axis = a;
            }
        }
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(worst->begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(worst->end);
        std::sort(first, last, [axis](const ColourCount& l, const ColourCount& r) {
            return channel(l.rgb, axis) < channel(r.rgb, axis);
        });
        Moments left;
        double bestError = -1;
        std::size_t bestCut = 0;
        Moments bestLeft;
        for (std::size_t i = worst->begin; i + 1 < worst->end; ++i) {
            left.add(colours[i]);
            // Cut only between different values, so equal values stay in one box.
            if (channel(colours[i].rgb, axis) == channel(colours[i + 1].rgb, axis)) {
                continue;
            }
            const double e = left.error() + worst->moments.minus(left).error();
            if (bestError < 0 || e < bestError) {
                bestError = e;
                bestCut = i + 1;
                bestLeft = left;
            }
        }
        // The axis of largest variance always has two different values, so a cut exists;
        // the guard only keeps rounding trouble from looping.
        if (bestError < 0) {
            worst->splittable = false;
            continue;
        }
        Box right{bestCut, worst->end, worst->moments.minus(bestLeft)};
        worst->end = bestCut;
        worst->moments = bestLeft;
        boxes.push_back(right);
    }
    std::vector<std::uint32_t> palette;
    palette.reserve(boxes.size());
    for (const Box& box : boxes) {
        palette.push_back(box.moments.mean());
    }
    return palette;
}

// Nearest palette colour by squared RGB distance. Entries are kept sorted by green, and
// the search walks outwards from the query's green until the green distance alone
// exceeds the best match.
class NearestColour {
public:
    explicit NearestColour(const std::vector<std::uint32_t>& palette) {
        for (std::size_t i = 0; i < palette.size(); ++i) {
            m_entries.push_back({channel(palette[i], 0), channel(palette[i], 1),
                                 channel(palette[i], 2), static_cast<int>(i)});
        }
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry& l, const Entry& r) { return l.g < r.g; });
    }

    int find(std::uint32_t rgb) const {
        const int r = channel(rgb, 0);
        const int g = channel(rgb, 1);
        const int b = channel(rgb, 2);
        const auto start = std::lower_bound(m_entries.begin(), m_entries.end(), g,
                                            [](const Entry& e, int value) { return e.g < value; });
        int best = INT_MAX;
        int bestIndex = 0;
        auto consider = [&](const Entry& e) {
            const int d = (e.r - r) * (e.r - r) + (e.g - g) * (e.g - g) + (e.b - b) * (e.b - b);
            if (d < best || (d == best && e.index < bestIndex)) {
                best = d;
                bestIndex = e.index;
            }
        };
        for (auto it = start; it != m_entries.end() && (it->g - g) * (it->g - g) <= best; ++it) {
            consider(*it);
        }
        for (auto it = start; it != m_entries.begin();) {
            --it;
            if ((g - it->g) * (g - it->g) > best) {
                break;
            }
            consider(*it);
        }
        return bestIndex;
    }

private:
    struct Entry {
        int r, g, b, index;
    };
    std::vector<Entry> m_entries;
};

// Lloyd rounds: every colour goes to its nearest palette entry, every entry moves to the
// mean of its colours. Each round can only lower the total error (up to rounding).
void refine(const std::vector<ColourCount>& colours, std::vector<std::uint32_t>& palette,
            int rounds) {
    for (int round = 0; round < rounds; ++round) {
        const NearestColour nearest(palette);
        std::vector<Moments> clusters(palette.size());
        for (const ColourCount& c : colours) {
            clusters[static_cast<std::size_t>(nearest.find(c.rgb))].add(c);
        }
        bool moved = false;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            if (clusters[i].weight > 0) {
                const std::uint32_t centre = clusters[i].mean();
                moved = moved || centre != palette[i];
                palette[i] = centre;
            }
        }
        if (!moved) {
            break;
        }
    }
}

} // namespace

IndexedImage quantizeColours(const PixelView& view, int maxColours) {
    IndexedImage image;
    if (!isValid(view)) {
        return image;
    }
    maxColours = std::clamp(maxColours, 2, 256);
    const std::size_t width = static_cast<std::size_t>(view.width);
    const std::size_t pixelCount = width * static_cast<std::size_t>(view.height);

    std::vector<std::uint32_t> keys(pixelCount);
    for (int y = 0; y < view.height; ++y) {
        const std::uint8_t* src = view.row(y);
        std::uint32_t* dst = keys.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x, src += 4) {
            dst[x] = (std::uint32_t{src[2]} << 16) | (std::uint32_t{src[1]} << 8) | src[0];
        }
    }
    std::vector<std::uint32_t> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    std::vector<ColourCount> colours;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i]) {
            ++j;
        }
        colours.push_back({sorted[i], static_cast<std::uint32_t>(j - i)});
        i = j;
    }

    // paletteOf[i] is the palette index of colours[i]; colours stays sorted by value.
    std::vector<std::uint8_t> paletteOf(colours.size());
    if (colours.size() <= static_cast<std::size_t>(maxColours)) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            image.palette.push_back(colours[i].rgb);
            paletteOf[i] = static_cast<std::uint8_t>(i);
        }
    } else {
        image.palette = medianCut(colours, maxColours);
        refine(colours, image.palette, 6);
        const NearestColour nearest(image.palette);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            paletteOf[i] = static_cast<std::uint8_t>(nearest.find(colours[i].rgb));
        }
    }

    image.indices.resize(pixelCount);
    for (std::size_t i = 0; i < pixelCount; ++i) {
        const auto it =
            std::lower_bound(colours.begin(), colours.end(), keys[i],
                             [](const ColourCount& c, std::uint32_t v) { return c.rgb < v; });
        image.indices[i] = paletteOf[static_cast<std::size_t>(it - colours.begin())];
    }
    return image;
}

} // namespace imagewriters
