// Typing a material send into a stand-in "Ruby Console" on an X display, side by side
// with plain libxdo typing the same text (no activation, no focus checks): the ratio
// is what activation and the focus check before every keystroke cost.
//
// Run only under xvfb-run with a window manager, as the x11 tests are:
//   xvfb-run -a scripts/with-openbox.sh build/bench/sketchup/console_typing_bench
#include "platform/x11/x11_console_typer.h"
#include "sketchup/console_sends.h"
#include "sketchup/ruby_statements.h"
#include "standin_window.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const std::string path60 = "/home/ana/Support/Materials/Architecture/Brick_wall_0012.jpg";

void BM_MaterialSend(benchmark::State& state) {
    bench::StandIn console;
    if (!console.waitShown()) {
        state.SkipWithError("no stand-in console");
        return;
    }
    platform::X11ConsoleTyper typer;
    for (auto _ : state) {
        sketchup::sendNewMaterial(typer, "Brick_12", path60,
                                  sketchup::SizeRequest{"5", false, false, true});
    }
    state.counters["keystrokes"] =
        double((sketchup::openingBlock() + sketchup::addBlock("Brick_12", path60) +
                sketchup::sizeBlock(196.85))
                   .size());
}

// Reference: the same lines through libxdo alone, into whatever has the focus (the
// stand-in, given the focus first).
void BM_XdoTypingReference(benchmark::State& state) {
    bench::StandIn console;
    if (!console.focus()) {
        state.SkipWithError("no stand-in console");
        return;
    }
    bench::XdoTyper xdo;
    const std::string text = sketchup::openingBlock() + sketchup::addBlock("Brick_12", path60) +
                             sketchup::sizeBlock(196.85);
    for (auto _ : state) {
        xdo.type(text);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!bench::onTestXvfb()) {
        std::fprintf(stderr, "console_typing_bench types real keystrokes: run it under "
                             "xvfb-run with a window manager only.\n");
        return 0;
    }
    benchmark::RegisterBenchmark("MaterialSend", BM_MaterialSend)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("XdoTypingReference", BM_XdoTypingReference)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
