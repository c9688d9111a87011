// Each effect of the FX panel on a 3840 x 2160 picture beside a memcpy of the same image,
// both in turn within every iteration so that a busy machine slows both alike. Source,
// destination and the copy's target are allocated and touched once, before timing: the
// runs measure the steady state the FX buttons and the smudgers see.
//
//   effects_bench --benchmark_counters_tabular=true
// x_memcpy is the median time of the effect over the median time of the memcpy.

#include "effects/all_effects.h"
#include "timing.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

using effectsBench::Clock;
using effectsBench::median;
using effectsBench::seconds;
using effectsTest::Picture;

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

struct Buffers {
    Picture src{kWidth, kHeight};
    Picture dst{kWidth, kHeight, 0, 1};
    std::vector<std::uint8_t> copy = std::vector<std::uint8_t>(src.bytes().size(), 1);

    Buffers() { effectsTest::fillRandom(src, 7); }
};

Buffers& buffers() {
    static Buffers b;
    return b;
}

void ratio(benchmark::State& state, const effectsTest::EffectCase& effect) {
    Buffers& b = buffers();
    const std::size_t bytes = b.src.bytes().size();
    std::vector<double> effectRuns, copyRuns;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::memcpy(b.copy.data(), b.src.bytes().data(), bytes);
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(effect.fast(b.src.constView(), b.dst.view()));
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        copyRuns.push_back(seconds(t0, t1));
        effectRuns.push_back(seconds(t1, t2));
    }
    state.counters["effect_ms"] = median(effectRuns) * 1e3;
    state.counters["memcpy_ms"] = median(copyRuns) * 1e3;
    state.counters["x_memcpy"] = median(effectRuns) / median(copyRuns);
}

} // namespace

int main(int argc, char** argv) {
    static const std::vector<effectsTest::EffectCase> effects = effectsTest::buttonEffects();
    for (const auto& effect : effects) {
        benchmark::RegisterBenchmark(effect.name.c_str(), ratio, effect)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(0.2)
            ->MinTime(1.0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
