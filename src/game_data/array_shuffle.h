#pragma once

#include "engine/core/random.h"

#include <iterator>
#include <utility>

// Shuffles a vector or an array in place.
class ArrayShuffle {
public:
    template <class Items>
    static void Shuffle(Items& items) {
        ShuffleWith(items, Random());
    }

    // The same seed always gives the same order, and the game's own draws are left undisturbed.
    template <class Items>
    static void Shuffle(Items& items, int seed) {
        RandomGenerator generator(seed);
        ShuffleWith(items, generator);
    }

private:
    template <class Items>
    static void ShuffleWith(Items& items, RandomGenerator& generator) {
        const int count = static_cast<int>(std::size(items));
        for (int index = 0; index < count; ++index)
            std::swap(items[index], items[generator.Int(index, count)]);
    }
};
