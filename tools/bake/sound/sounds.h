#pragma once

#include "bake/core/cache.h"
#include "bake/core/output.h"

namespace bake {

// Plays every score of sound/ into a 16-bit WAV file of the same name in sounds/.
void BakeSounds(const Path& contentFolder, const Cache& cache, Output& output);

} // namespace bake
