#!/usr/bin/env bash
# The sample screen in a real window, on a display of its own, answers the pointer, the wheel and the keyboard that
# the desktop sends it.
set -euo pipefail
bin=$1

exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' \
    env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin/glimmerfen-tests" --gtest_filter='RealWindow.*'
