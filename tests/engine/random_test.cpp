#include "engine/core/random.h"
#include "engine/core/run_statics.h"

#include <gtest/gtest.h>

#include <vector>

// The game's draws begin anew with each run, so that a test draws alike alone and after any other.
TEST(Random, EachRunDrawsAsTheOneBefore) {
    const auto draws = [] {
        std::vector<int> drawn;
        for (int draw = 0; draw < 8; ++draw)
            drawn.push_back(Random().Int(0, 1000));
        return drawn;
    };
    RunStatics::Forget();
    const std::vector<int> first = draws();
    RunStatics::Forget();
    EXPECT_EQ(draws(), first);
}
