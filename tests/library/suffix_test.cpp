/*
 * Tests the reading of the number at the end of a file name and the scan for the highest one.
 * suffixValue turns a name into that number, and the scan takes those numbers in order. The scan
 * calls its writer with the running maximum and returns the highest value as a 16-bit integer.
 * counterPieceOfName returns the text piece that holds the counter.
 */
#include "library/core/suffix.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using library::counterPieceOfName;
using library::scanHighestSuffix;
using library::suffixValue;

struct SuffixCase {
    const char* name;
    std::optional<double> value;
};

TEST(SuffixValue, TakesTheNumberAfterTheLastUnderscore) {
    // A name with no number after its last underscore reads as 0. A number too large for a double,
    // such as 1E400 or -1E400, gives no value at all.
    const SuffixCase cases[] = {
        {"Art_12.jpg", 12},     {"Bio_007.jpg", 7},
        {"Art_12.5.jpg", 12.5}, {"wall.jpg", 0},
        {"Art_x.jpg", 0},       {"a_b_9.jpg", 9},
        {"12_ 5.jpg", 5},       {"7wall.jpg", 7},
        {"Art_-3.jpg", -3},     {"Art_1e3.jpg", 1000},
        {"Art_.jpg", 0},        {"Art_1E400.jpg", std::nullopt},
        {"Art_&H10.jpg", 0},    {"Art_-1E400.jpg", std::nullopt},
    };
    for (const SuffixCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(suffixValue(QString::fromUtf8(c.name)), c.value);
    }
}

struct ScanCase {
    std::vector<const char*> names;
    // writes holds every value the scan passes to its callback, in order; high is what the scan
    // returns.
    std::vector<std::int16_t> writes;
    std::int16_t high;
};

TEST(HighestSuffixScan, WritesTheRunningMaximumBelowTwentyThousand) {
    const ScanCase cases[] = {
        {{"Art_12.jpg", "Art_3.jpg"}, {12}, 12},
        {{"Art_03.jpg", "Art_07.jpg", "Art_12.jpg"}, {3, 7, 12}, 12},
        // 25000 first: it is the maximum, never written, and 40 is below it.
        {{"Art_25000.jpg", "Art_40.jpg"}, {}, 25000},
        {{"Art_40.jpg", "Bio_25000.jpg"}, {40}, 25000},
        // 40000 does not fit: the maximum stays and is written again unchanged.
        {{"Art_40.jpg", "Art_40000.jpg", "Art_41.jpg"}, {40, 40, 41}, 41},
        {{"Art_12.5.jpg"}, {12}, 12},
        {{"Art_13.5.jpg"}, {14}, 14},
        {{"wall.jpg", "Art_x.jpg"}, {}, 0},
        {{"Art_19999.jpg", "Art_20000.jpg", "Art_100.jpg"}, {19999}, 20000},
        {{}, {}, 0},
    };
    for (const ScanCase& c : cases) {
        std::vector<double> values;
        for (const char* name : c.names)
            values.push_back(*suffixValue(QString::fromUtf8(name)));
        std::vector<std::int16_t> writes;
        const std::int16_t high =
            scanHighestSuffix(values, [&](std::int16_t hi) { writes.push_back(hi); });
        SCOPED_TRACE(c.names.empty() ? "(empty)" : c.names.front());
        EXPECT_EQ(writes, c.writes);
        EXPECT_EQ(high, c.high);
    }
}

TEST(CounterPieceOfName, IsTheLastUnderscorePieceBeforeTheFirstDot) {
    // The name is cut at its first dot before the last underscore is found: my_file.v_2.jpg keeps
    // my_file and gives file. Spaces around the piece are dropped, and a name with no underscore
    // gives no piece.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"Art_0007.jpg", QStringLiteral("0007")}, {"Wall.jpg", std::nullopt},
        {"Wall_old.jpg", QStringLiteral("old")},  {"my_file.v_2.jpg", QStringLiteral("file")},
        {"a_ 12 .jpg", QStringLiteral("12")},     {"my.file_2.jpg", QStringLiteral("my")},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(counterPieceOfName(QString::fromUtf8(name)), expected);
    }
}

} // namespace
