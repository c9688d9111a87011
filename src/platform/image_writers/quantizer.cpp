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
    void add(const Moments& other) {
        weight += other.weight;
        for (int a = 0; a < 3; ++a) {
            sum[a] += other.sum[a];
            squares[a] += other.squares[a];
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
// box holds two colours. A split costs one pass over the box: a histogram of the axis
// values gives every possible cut's error, and a partition moves the colours.
std::vector<std::uint32_t> medianCut(std::vector<ColourCount> colours, int maxColours) {
    std::vector<Box> boxes;
    boxes.push_back({0, colours.size(), momentsOf(colours, 0, colours.size())});
    std::array<Moments, 256> slices;
    while (static_cast<int>(boxes.size()) < maxColours) {
        Box* worst = nullptr;
        for (Box& box : boxes) {
            if (box.splittable && box.end - box.begin >= 2 &&
                (!worst || box.moments.error() > worst->moments.error())) {
                worst = &box;
            }
        }
        if (!worst) {
            break;
        }
        int axis = 0;
        for (int a = 1; a < 3; ++a) {
            if (worst->moments.error(a) > worst->moments.error(axis)) {
                axis = a;
            }
        }
        slices.fill(Moments{});
        for (std::size_t i = worst->begin; i < worst->end; ++i) {
            slices[static_cast<std::size_t>(channel(colours[i].rgb, axis))].add(colours[i]);
        }
        // Cut between axis values: colours with the same value stay in one box.
        Moments left;
        double bestError = -1;
        int bestCut = 0;
        Moments bestLeft;
        for (int value = 0; value < 255; ++value) {
            const Moments& slice = slices[static_cast<std::size_t>(value)];
            if (slice.weight == 0) {
                continue;
            }
            left.add(slice);
            const Moments right = worst->moments.minus(left);
            if (right.weight == 0) {
                break;
            }
            const double e = left.error() + right.error();
            if (bestError < 0 || e < bestError) {
                bestError = e;
                bestCut = value + 1;
                bestLeft = left;
            }
        }
        // The axis of largest variance always has two different values, so a cut exists;
        // the guard only keeps rounding trouble from looping.
        if (bestError < 0) {
            worst->splittable = false;
            continue;
        }
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(worst->begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(worst->end);
        const auto middle = std::partition(first, last, [axis, bestCut](const ColourCount& c) {
            return channel(c.rgb, axis) < bestCut;
        });
        const auto cut = static_cast<std::size_t>(middle - colours.begin());
        Box right{cut, worst->end, worst->moments.minus(bestLeft)};
        worst->end = cut;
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

// Nearest palette colour by squared RGB distance. The colour cube is cut into 16 x 16 x 16
// cells; for each cell in use, the entries that can be nearest to some point of the cell
// are listed once (those no farther from the cell than the farthest corner of the
// cell's best entry), in order of their distance to the cell. A query scans its cell's
// list until the remaining entries are farther than the best match.
class NearestColour {
public:
    explicit NearestColour(const std::vector<std::uint32_t>& palette)
        : m_cells(cellsPerAxis * cellsPerAxis * cellsPerAxis) {
        for (std::size_t i = 0; i < palette.size(); ++i) {
            m_entries.push_back({channel(palette[i], 0), channel(palette[i], 1),
                                 channel(palette[i], 2), static_cast<int>(i)});
        }
    }

    int find(std::uint32_t rgb) {
        const int c[3] = {channel(rgb, 0), channel(rgb, 1), channel(rgb, 2)};
        const std::size_t cellIndex = static_cast<std::size_t>(
            (c[0] / cellWidth * cellsPerAxis + c[1] / cellWidth) * cellsPerAxis + c[2] / cellWidth);
        Cell& cell = m_cells[cellIndex];
        if (!cell.ready) {
            fill(cell, c);
        }
        int best = INT_MAX;
        int bestIndex = 0;
        for (const Candidate& candidate : cell.candidates) {
            if (candidate.cellDistance > best) {
                break;
            }
            const Entry& e = m_entries[candidate.entry];
            const int d = (e.c[0] - c[0]) * (e.c[0] - c[0]) + (e.c[1] - c[1]) * (e.c[1] - c[1]) +
                          (e.c[2] - c[2]) * (e.c[2] - c[2]);
            if (d < best || (d == best && e.index < bestIndex)) {
                best = d;
                bestIndex = e.index;
            }
        }
        return bestIndex;
    }

private:
    static constexpr int cellWidth = 16;
    static constexpr int cellsPerAxis = 256 / cellWidth;

    struct Entry {
        int c[3];
        int index;
    };
    struct Candidate {
        int cellDistance; // squared distance from the entry to the nearest point of the cell
        std::size_t entry;
    };
    struct Cell {
        bool ready = false;
        std::vector<Candidate> candidates;
    };

    void fill(Cell& cell, const int* colour) {
        int low[3], high[3];
        for (int a = 0; a < 3; ++a) {
            low[a] = colour[a] / cellWidth * cellWidth;
            high[a] = low[a] + cellWidth - 1;
        }
        int bound = INT_MAX; // no point of the cell is farther than this from its best entry
        std::vector<Candidate> all;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            int nearest = 0, farthest = 0;
            for (int a = 0; a < 3; ++a) {
                const int v = m_entries[i].c[a];
                const int dn = v < low[a] ? low[a] - v : (v > high[a] ? v - high[a] : 0);
                const int df = std::max(v - low[a], high[a] - v);
                nearest += dn * dn;
                farthest += df * df;
            }
            bound = std::min(bound, farthest);
            all.push_back({nearest, i});
        }
        for (const Candidate& candidate : all) {
            if (candidate.cellDistance <= bound) {
                cell.candidates.push_back(candidate);
            }
        }
        std::sort(
            cell.candidates.begin(), cell.candidates.end(),
            [](const Candidate& l, const Candidate& r) { return l.cellDistance < r.cellDistance; });
        cell.ready = true;
    }

    std::vector<Entry> m_entries;
    std::vector<Cell> m_cells;
};

// Lloyd rounds: every colour goes to its nearest palette entry, every entry moves to the
// mean of its colours. Each round can only lower the total error (up to rounding).
// assignment holds each colour's palette index and is kept up to date.
void refine(const std::vector<ColourCount>& colours, std::vector<std::uint32_t>& palette,
            std::vector<int>& assignment, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        NearestColour nearest(palette);
        std::vector<Moments> clusters(palette.size());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            assignment[i] = nearest.find(colours[i].rgb);
            clusters[static_cast<std::size_t>(assignment[i])].add(colours[i]);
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
            return;
        }
    }
    NearestColour nearest(palette);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        assignment[i] = nearest.find(colours[i].rgb);
    }
}

} // namespace

IndexedImage quantizeColours(const pixels::ConstView& view, int maxColours) {
    IndexedImage image;
    // Positions are kept in 32 bits next to the colour.
    if (!view.isValid() ||
        static_cast<std::uint64_t>(view.width) * static_cast<std::uint64_t>(view.height) >
            0xFFFFFFFFu) {
        return image;
    }
    maxColours = std::clamp(maxColours, 2, 256);
    const std::size_t width = static_cast<std::size_t>(view.width);
    const std::size_t pixelCount = width * static_cast<std::size_t>(view.height);

    // Every pixel as (colour << 32 | position), sorted by colour with a radix sort over the
    // three colour bytes: runs of one colour give the histogram, and their positions say
    // where each colour's palette index goes.
    std::vector<std::uint64_t> pairs(pixelCount);
    for (int y = 0; y < view.height; ++y) {
        const std::uint8_t* src = view.row(y);
        const std::size_t base = static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x, src += 4) {
            const std::uint64_t rgb =
                (std::uint32_t{src[2]} << 16) | (std::uint32_t{src[1]} << 8) | src[0];
            pairs[base + x] = rgb << 32 | (base + x);
        }
    }
    {
        std::vector<std::uint64_t> scratch(pixelCount);
        for (int shift = 32; shift <= 48; shift += 8) {
            std::array<std::size_t, 257> starts{};
            for (const std::uint64_t p : pairs) {
                ++starts[((p >> shift) & 0xFF) + 1];
            }
            for (std::size_t i = 1; i < starts.size(); ++i) {
                starts[i] += starts[i - 1];
            }
            for (const std::uint64_t p : pairs) {
                scratch[starts[(p >> shift) & 0xFF]++] = p;
            }
            pairs.swap(scratch);
        }
    }
    std::vector<ColourCount> colours;
    for (std::size_t i = 0; i < pixelCount;) {
        const auto rgb = static_cast<std::uint32_t>(pairs[i] >> 32);
        std::size_t j = i + 1;
        while (j < pixelCount && static_cast<std::uint32_t>(pairs[j] >> 32) == rgb) {
            ++j;
        }
        colours.push_back({rgb, static_cast<std::uint32_t>(j - i)});
        i = j;
    }

    // paletteOf[i] is the palette index of colours[i].
    std::vector<std::uint8_t> paletteOf(colours.size());
    if (colours.size() <= static_cast<std::size_t>(maxColours)) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            image.palette.push_back(colours[i].rgb);
            paletteOf[i] = static_cast<std::uint8_t>(i);
        }
    } else {
        image.palette = medianCut(colours, maxColours);
        std::vector<int> assignment(colours.size(), -1);
        refine(colours, image.palette, assignment, 6);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            paletteOf[i] = static_cast<std::uint8_t>(assignment[i]);
        }
    }

    image.indices.resize(pixelCount);
    std::size_t colour = 0;
    for (std::size_t i = 0; i < pixelCount; ++i) {
        if (i > 0 && (pairs[i] >> 32) != (pairs[i - 1] >> 32)) {
            ++colour;
        }
        image.indices[static_cast<std::size_t>(pairs[i] & 0xFFFFFFFFu)] = paletteOf[colour];
    }
    return image;
}

} // namespace imagewriters
