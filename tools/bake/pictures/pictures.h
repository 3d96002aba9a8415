#pragma once

#include "bake/core/cache.h"
#include "bake/core/output.h"

namespace bake {

// Turns art/ into the built-in atlas and the bundles, as bake.json directs.
void BakePictures(const Path& contentFolder, const Cache& cache, Output& output);

} // namespace bake
