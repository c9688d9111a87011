#pragma once

// A ConsoleTyper for tests: records what would have been typed and plays the
// console's part by a script (present or not, loses the focus after some blocks).
// It keeps the real typer's contract: refused characters throw before anything of
// the block is recorded.

#include "platform/x11/console_typer.h"

#include <string>
#include <vector>

namespace platform {

class RecordingConsoleTyper : public ConsoleTyper {
public:
    // Script.
    bool consolePresent = true;
    // Number of blocks typed before the console loses the focus; negative: never.
    int focusLostAfterBlocks = -1;

    // Record.
    int activations = 0;
    std::vector<std::string> blocks;

    void activate() override {
        if (!consolePresent) {
            throw SendError(sendErr::consoleNotActivated, "No window titled \"Ruby Console\"");
        }
        ++activations;
    }

    void type(std::string_view block) override {
        if (activations == 0) {
            throw SendError(sendErr::consoleLostFocus, "The console was not activated");
        }
        if (focusLostAfterBlocks >= 0 && int(blocks.size()) >= focusLostAfterBlocks) {
            throw SendError(sendErr::consoleLostFocus, "The console lost the focus");
        }
        for (char c : block) {
            if (!isTypeable(c)) {
                throw SendError(sendErr::notTypeable, "Character that cannot be typed");
            }
        }
        blocks.emplace_back(block);
    }

    // Everything typed, as the console received it.
    std::string typed() const {
        std::string all;
        for (const auto& b : blocks) {
            all += b;
        }
        return all;
    }
};

} // namespace platform
