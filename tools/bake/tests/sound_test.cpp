/*
 * Parses short scores and checks the notes and the error texts that come out, then mixes the score
 * files themselves and checks the samples. Looping scores are measured at the seam where the last
 * sample meets the first, the others at their two ends.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "bake/core/parallel.h"
#include "bake/sound/mixer.h"
#include "bake/tests/error_of.h"

namespace bake {
namespace {

TEST(Score, ReadsHoldsRestsChordsGlidesAndRepeats) {
    // A bar of four half-second steps runs from 2 to 4 and its repeat to 6, hence the length. Each
    // pass gives three notes: the two of the chord and the glide.
    const Score score = Score::Parse("s.txt", "tempo 60\nbar 2\nbell step 0.5 from 2\n  A4+C#5 - . Bb3>C4 | x2\n");
    // An assertion, since summary(5) would read past the end of a shorter list.
    ASSERT_EQ(score.notes.size(), 6u);
    EXPECT_EQ(score.length, 6);
    const auto summary = [&](size_t index) {
        const Note& note = score.notes[index];
        return std::vector{note.start, note.length, note.pitch, note.endPitch};
    };
    EXPECT_EQ(summary(0), (std::vector<double>{2, 1, 69, 69}));
    EXPECT_EQ(summary(1), (std::vector<double>{2, 1, 73, 73}));
    // The repeated glide: 2 + 2 for the first pass, + 3 steps of 0.5. Its pitch runs from 58 to
    // 60.
    EXPECT_EQ(summary(5), (std::vector<double>{5.5, 0.5, 58, 60}));
}

TEST(Score, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"bell\n  C4 D4 E4 |", "s.txt:2: a bar is too long or too short"},
        {"bell\n  H4", "s.txt:2: \"H4\" is not a note"},
        {"bell volume", "s.txt:1: volume needs a number from 0 to 2"},
        {"tuba", "s.txt:1: \"tuba\" is neither a setting nor an instrument"},
    };
    for (const auto& mistake : cases) {
        EXPECT_EQ(ErrorOf([&] { Score::Parse("s.txt", mistake.first); }), mistake.second);
    }
}

// How sharply the wave bends at a sample, taking the signal as a ring. A click is a bend far beyond those around it.
float Bend(const Signal& signal, std::ptrdiff_t at) {
    // Adding the size first keeps the remainder from going negative: index -1 becomes the last
    // sample.
    const auto sample = [&](std::ptrdiff_t i) { return signal[(i + std::ssize(signal)) % std::ssize(signal)]; };
    return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
}

void ExpectSmoothSeam(const Signal& signal) {
    float around = 0;
    for (std::ptrdiff_t distance = 2; distance < 100; ++distance) {
        around = std::max({around, Bend(signal, distance), Bend(signal, -distance)});
    }
    // Only the bends at -1 and 0 span both ends of the signal. The loop above starts at distance
    // 2, so none of its bends reaches across the seam.
    EXPECT_LE(std::max(Bend(signal, -1), Bend(signal, 0)), 2 * around);
}

TEST(Sounds, NeitherClipNorClick) {
    const std::vector<Path> files = ListFiles(SCORES_FOLDER, ".txt");
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    ForEachInParallel(files, [](const Path& file) {
        // Traces belong to a thread, so this one is set inside the parallel body.
        SCOPED_TRACE(file.string());
        const Score score = Score::Parse(file, ReadFile(file));
        for (const Signal& channel : Mix(score)) {
            EXPECT_TRUE(std::ranges::all_of(channel, [](float sample) { return std::abs(sample) < 0.9f; }));
            if (score.loops) {
                ExpectSmoothSeam(channel);
            } else {
                EXPECT_EQ(channel.front(), 0);
                EXPECT_EQ(channel.back(), 0);
            }
        }
    });
}

} // namespace
} // namespace bake
