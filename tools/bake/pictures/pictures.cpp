/*
 * Runs the whole picture bake: it reads the recipe, loads the sprites, lays out the built-in atlas
 * and one atlas per bundle, then renders and writes them. Layout is done in full before rendering
 * starts. The atlases hold pointers into the one vector of sprites, so that vector has to stay in
 * place, unchanged, until the last output is written.
 */
#include "bake/pictures/pictures.h"

#include "bake/core/error.h"
#include "bake/core/parallel.h"
#include "bake/pictures/bundle.h"

namespace bake {

namespace {

// Holds copies, but the copied pages still point at the sprites that BakePictures owns.
struct PackedBundle {
    Bundle bundle;
    Atlas atlas;
};

std::vector<Sprite> LoadSprites(const Path& artFolder, const Recipe& recipe) {
    std::vector<Sprite> sprites;
    for (Drawing& drawing : LoadDrawings(artFolder, recipe)) {
        // Looked up first, because the next line moves the drawing, and its name with it, into the
        // sprite.
        const PictureRule rule = recipe.RuleFor(drawing.name);
        sprites.emplace_back(std::move(drawing), rule);
    }
    return sprites;
}

// Returns pointers into `sprites`, in the same order. Adding to or destroying that vector would
// leave them dangling.
template <class Test>
std::vector<const Sprite*> Select(const std::vector<Sprite>& sprites, Test testName) {
    std::vector<const Sprite*> chosen;
    for (const Sprite& sprite : sprites) {
        if (testName(sprite.drawing.name)) {
            chosen.push_back(&sprite);
        }
    }
    return chosen;
}

std::string ListNames(const std::vector<const Sprite*>& sprites) {
    std::string list;
    for (const Sprite* sprite : sprites) {
        list += sprite->drawing.name + '\n';
    }
    return list;
}

// A name that is misspelt, or whose picture has gone, would leave that picture on pages it is not drawn with.
void CheckTogether(const Recipe& recipe, const std::vector<Sprite>& sprites, const Path& recipeFile) {
    for (const auto& [atlas, names] : recipe.together) {
        for (const std::string& name : names) {
            // Uses the same matching as Recipe::RuleFor, so folders and patterns pass as soon as
            // one sprite fits. Recoloured copies count too, as they are among the sprites by now.
            const auto isNamed = [&](const Sprite& sprite) { return IsAmong(sprite.drawing.name, {name}); };
            if (std::ranges::none_of(sprites, isNamed)) {
                throw Error(recipeFile, fmt::format("\"{}\" of \"{}\" names no picture", name, atlas));
            }
        }
    }
}

} // namespace

void BakePictures(const Path& contentFolder, const Cache& cache, Output& output) {
    const Recipe recipe = Recipe::Load(contentFolder / "bake.json");
    const std::vector<Sprite> sprites = LoadSprites(contentFolder / "art", recipe);
    CheckTogether(recipe, sprites, contentFolder / "bake.json");
    const auto isBundled = [&](const std::string& name) {
        return std::ranges::any_of(recipe.bundles, [&](const Bundle& b) { return HasAnyPrefix(name, b.sprites); });
    };

    // Takes exactly the sprites that no bundle claims. One whose name fits the prefixes of two
    // bundles is packed into both.
    const Atlas builtIn(Select(sprites, std::not_fn(isBundled)));
    std::vector<Page> allPages = builtIn.pages;
    std::vector<PackedBundle> bundles;
    for (const Bundle& bundle : recipe.bundles) {
        const Atlas atlas(Select(sprites, [&](const std::string& name) { return HasAnyPrefix(name, bundle.sprites); }));
        allPages.insert(allPages.end(), atlas.pages.begin(), atlas.pages.end());
        bundles.push_back({bundle, atlas});
    }

    // Each stage fills the cache for the next, which keeps all cores busy however uneven the bundles are.
    ForEachInParallel(sprites, [&](const Sprite& sprite) { sprite.Render(cache); });
    // Pages of all atlases share one pool here. BakeBundle asks for its pages one after another,
    // so without this stage a large bundle would render them in sequence.
    ForEachInParallel(allPages, [&](const Page& page) { page.Render(cache); });
    ForEachInParallel(builtIn.pages, [&](const Page& page) { output.Copy(page.name, page.Render(cache)); });
    ForEachInParallel(bundles, [&](const PackedBundle& packed) {
        BakeBundle(packed.bundle, packed.atlas, contentFolder / "tables", cache, output);
    });
    output.Write(Atlas::IndexName, builtIn.Index());
    // These names are absent from the built-in index. Each is listed once, even if several bundles
    // hold it.
    output.Write("bundled_sprites.txt", ListNames(Select(sprites, isBundled)));
}

} // namespace bake
