#pragma once

#include "bake/core/output.h"
#include "bake/pictures/atlas.h"
#include "bake/pictures/recipe.h"

namespace bake {

// Writes a bundle as a zip of its atlas and its named assets; a remote one gets a manifest beside it.
void BakeBundle(const Bundle& bundle, const Atlas& atlas, const Path& tablesFolder, const Cache& cache, Output& output);

} // namespace bake
