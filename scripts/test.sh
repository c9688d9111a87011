#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Widget tests run offscreen; tests labelled x11 get a real X server (Xvfb)
# with openbox, both started here and stopped when the run ends.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
# The x11 tests fail, instead of skipping, when the X server started below is missing.
export RAREVO_X11_TESTS=1
cd "$build"
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$root/scripts/with-openbox.sh" ctest --output-on-failure --parallel "$(nproc)" "$@"
