/*
 * Tests the picture bake at three depths. The Packing tests give sizes straight to Pack and check
 * the layouts, the Recolouring test compares SVG text before and after ShiftHues, and the Pictures
 * tests run the bake on a small content folder and read the files it leaves. That folder is built
 * anew for each test and removed afterwards.
 */
#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/pictures/packing.h"
#include "bake/pictures/pictures.h"
#include "bake/pictures/recolour.h"
#include "bake/tests/error_of.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Lays out a few extreme and many random sizes for three page sizes, and paints each placement
// into a grid to find overlaps. The fixed seed makes a failure repeatable.
TEST(Packing, PlacesEverySpriteOnceWithRoomForItsExtrusion) {
    std::mt19937 random(1);
    // The largest square and the longest strips either way stand beside the random sizes of 1 to
    // 500.
    std::vector<Size> sizes = {{MaxSpriteSide, MaxSpriteSide}, {MaxSpriteSide, 1}, {1, MaxSpriteSide}};
    for (int i = 0; i < 300; ++i) {
        sizes.push_back({1 + static_cast<int>(random() % 500), 1 + static_cast<int>(random() % 500)});
    }

    for (const int side : {SmallestPageSide, MaxPageSide, LargestPageSide}) {
        std::vector<int> timesPlaced(sizes.size());
        for (const PageLayout& page : Pack(sizes, side)) {
            // Only a sprite too large for the pages gets a larger one of its own.
            ASSERT_LE(std::max(page.size.width, page.size.height), page.placements.size() > 1 ? side : MaxPageSide);
            // One flag for each pixel of the page, row by row.
            std::vector<bool> taken(page.size.width * page.size.height);
            for (const auto& [index, left, top] : page.placements) {
                ++timesPlaced[index];
                // The area includes the border of Extrusion pixels around the sprite, so borders
                // may neither overlap nor leave the page.
                for (int y = top - Extrusion; y < top + sizes[index].height + Extrusion; ++y) {
                    for (int x = left - Extrusion; x < left + sizes[index].width + Extrusion; ++x) {
                        // This has to come before the grid is read: a failed ASSERT leaves the
                        // test, so no index outside the page is used.
                        ASSERT_TRUE(x >= 0 && x < page.size.width && y >= 0 && y < page.size.height);
                        ASSERT_FALSE(taken[y * page.size.width + x]);
                        taken[y * page.size.width + x] = true;
                    }
                }
            }
        }
        // Comparing with all ones catches a sprite that was left out as well as one placed twice.
        EXPECT_EQ(timesPlaced, std::vector<int>(sizes.size(), 1)) << side;
    }
}

// Ten squares that would leave a wide page a third empty, in two rows of five.
TEST(Packing, CropsAPageCloseToItsSprites) {
    const std::vector<Size> sizes(10, {500, 500});
    const std::vector<PageLayout> pages = Pack(sizes, LargestPageSide);
    ASSERT_EQ(pages.size(), 1);
    // A sprite takes up its own side and a border on both sides. The area must be exactly ten such
    // cells, without any waste.
    constexpr int cell = 500 + 2 * Extrusion;
    EXPECT_EQ(pages[0].size.width * pages[0].size.height, 10 * cell * cell);
}

// Small pages hold a creature each, smaller pictures share one, and a creature too large for them gets a page of its
// own rather than none.
TEST(Packing, SmallPagesTakeWhatFitsAndLargerSpritesGoAlone) {
    const std::vector<Size> sizes{{400, 400}, {400, 400}, {560, 560}, {100, 100}, {100, 100}};
    const std::vector<PageLayout> pages = Pack(sizes, 512);
    std::vector<std::vector<size_t>> held;
    for (const PageLayout& page : pages) {
        std::vector<size_t>& indices = held.emplace_back();
        std::ranges::transform(page.placements, std::back_inserter(indices), &Placement::index);
        std::ranges::sort(indices);
    }
    // Sorting the indices within a page and then the pages leaves the packer free to choose its
    // order.
    std::ranges::sort(held);
    EXPECT_EQ(held, (std::vector<std::vector<size_t>>{{0}, {1}, {2}, {3, 4}}));
}

TEST(Recolouring, SparesInkWhitesAndIds) {
    // One case of each exception: two ids made of six hex letters, after href and after url(, an
    // ink in capitals that the fixed set lists in lower case, and a near-white.
    const std::string spared = R"svg(<use href="#facade" fill="url(#decade)" stroke="#1D1838" color="#fffdf8"/>)svg";
    EXPECT_EQ(ShiftHues(spared, 120, {"#1d1838"}), spared);
    EXPECT_NE(ShiftHues("'#55b94f'", 120, {}), "'#55b94f'");
    // A full turn must come back to the very same bytes, so the errors of the matrices and of
    // rounding have to stay below half a step of a channel.
    EXPECT_EQ(ShiftHues("'#55b94f'", 360, {}), "'#55b94f'");
}

// Gives each test a content folder with a recipe and shared definitions, and helpers to draw, bake
// and read the result. Tests may overwrite bake.json before they bake.
class Pictures : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "art/pets");
        WriteFile(root / "bake.json", R"({"pictures": {"pets/": {"density": 2, "canvasUnits": 3}}, "fixedColours": [],
            "recolourings": [], "bundles": {"zoo": {"remote": "far", "sprites": ["pets/rare"]}}})");
        // The drawings use this dot by its id without defining it themselves.
        WriteFile(root / "art/common.svg", R"(<svg><defs><circle id="dot" r="2"/></defs></svg>)");
    }
    void TearDown() override { fs::remove_all(root); }

    void Draw(const std::string& name, std::string_view body) {
        // The view is 10 by 20 units with its origin inside, 5 from the left and 15 from the top;
        // the numbers expected of the index follow from this.
        WriteFile(root / "art" / (name + ".svg"),
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5 -15 10 20">{}</svg>)", body));
    }

    // The cache folder outlives a single call, so a second Bake in the same test meets the results
    // of the first. Stale files are removed last, once the bake has written what it wants to keep.
    void Bake() {
        Output output(out);
        BakePictures(root, Cache(root / "cache"), output);
        output.RemoveStale();
    }

    // The page of each built-in picture.
    std::map<std::string, std::string> Pages() const {
        std::map<std::string, std::string> pages;
        std::istringstream index(ReadFile(out / "sprites.txt"));
        // Takes the first two fields of a line and lets getline swallow the rest, so that the next
        // name is read from a new line. Names must hold no spaces.
        for (std::string name, page, rest; index >> name >> page && std::getline(index, rest);) {
            pages[name] = page;
        }
        return pages;
    }

    // The process id keeps test runs at the same time apart. `root` must be declared before `out`,
    // which is initialised from it.
    const Path root = fs::temp_directory_path() / fmt::format("glimmerfen-bake-test-{}", getpid());
    const Path out = root / "out";
};

// Bakes three times into one folder, with a picture removed before the second bake and another
// redrawn before the third, to see that the output changes just where the sources did.
TEST_F(Pictures, OutputFollowsTheSources) {
    Draw("pets/cat", R"(<use href="#dot"/>)");
    Draw("pets/rare", "");
    Bake();
    // The 10 by 20 view gives 20 by 40 at density 2 and 30 by 60 at three canvas units. The
    // bundled picture is missing here and is listed in the other file.
    EXPECT_EQ(ReadFile(out / "sprites.txt"),
              "pets/cat\tatlases/pets_0.png\t4\t4\t20\t40\t30\t60\t0.5\t0.25\t0\t0\t0\t0\n");
    EXPECT_EQ(ReadFile(out / "bundled_sprites.txt"), "pets/rare\n");
    const std::string manifest = ReadFile(out / "remote/far/zoo.manifest");

    fs::remove(root / "art/pets/cat.svg");
    // A file that the bake did not write must survive the clean-up, unlike the atlas of the
    // removed cat.
    WriteFile(out / "notes.txt", "not the bake's");
    Bake();
    EXPECT_FALSE(fs::exists(out / "atlases/pets_0.png"));
    EXPECT_TRUE(fs::exists(out / "notes.txt"));
    // The bundle's own picture has not changed, so neither may its manifest.
    EXPECT_EQ(ReadFile(out / "remote/far/zoo.manifest"), manifest);

    Draw("pets/rare", R"(<use href="#dot"/>)");
    Bake();
    EXPECT_NE(ReadFile(out / "remote/far/zoo.manifest"), manifest);
}

// What one screen shows together shares pages whatever its folders, named one by one, by folder or by pattern; what it
// does not show stays on its own pages.
TEST_F(Pictures, PicturesDrawnTogetherShareTheirOwnPages) {
    // Doubled braces are literal ones to fmt; only the single pair in the list of "hud" is filled
    // in.
    const auto recipe = [&](std::string_view together) {
        WriteFile(root / "bake.json", fmt::format(R"({{"pictures": {{}}, "together": {{"hud": [{}]}},
            "fixedColours": [], "recolourings": [], "bundles": {{}}}})",
                                                  together));
    };
    fs::create_directories(root / "art/toys");
    Draw("pets/cat", "");
    Draw("pets/dog", "");
    Draw("toys/ball", "");
    Draw("toys/bone", "");
    recipe(R"("pets/cat", "toys/")");
    Bake();
    // The cat is named by itself and the toys by their folder, so the dog alone remains for the
    // pages of pets.
    EXPECT_EQ(Pages(), (std::map<std::string, std::string>{{"pets/cat", "atlases/hud_0.png"},
                                                           {"pets/dog", "atlases/pets_0.png"},
                                                           {"toys/ball", "atlases/hud_0.png"},
                                                           {"toys/bone", "atlases/hud_0.png"}}));

    // A * stands for any text, slashes too.
    recipe(R"("*/d*", "toys/b*e")");
    Bake();
    // The first pattern finds pets/dog. The second needs an e at the end, so it takes toys/bone
    // and leaves toys/ball.
    EXPECT_EQ(Pages(), (std::map<std::string, std::string>{{"pets/cat", "atlases/pets_0.png"},
                                                           {"pets/dog", "atlases/hud_0.png"},
                                                           {"toys/ball", "atlases/toys_0.png"},
                                                           {"toys/bone", "atlases/hud_0.png"}}));

    // The beginning of a name is neither a name, a folder nor a pattern. It must be reported,
    // since a misspelt entry would otherwise go unnoticed.
    recipe(R"("pets/ca")");
    const std::string error = ErrorOf([&] { Bake(); });
    EXPECT_EQ(error, (root / "bake.json").string() + R"(: "pets/ca" of "hud" names no picture)");
}

// Neighbours in a chain share pages so many at a time, counted by number rather than by name, and each recoloured
// chain apart; a picture without a number is a chain of its own.
TEST_F(Pictures, NeighboursInAChainShareAPage) {
    WriteFile(root / "bake.json", R"({"pictures": {"pets/": {"neighbours": 2}}, "fixedColours": [],
        "recolourings": [], "bundles": {}})");
    // By name, 10 would come before 8. By number, 8 and 9 fill the first pair and 10 begins the
    // next page; the spotted pair and the cat follow on pages of their own.
    for (const char* name : {"pets/8", "pets/9", "pets/10", "pets/8_spotted", "pets/9_spotted", "pets/cat"}) {
        Draw(name, "");
    }
    Bake();
    EXPECT_EQ(Pages(), (std::map<std::string, std::string>{{"pets/8", "atlases/pets_0.png"},
                                                           {"pets/9", "atlases/pets_0.png"},
                                                           {"pets/10", "atlases/pets_1.png"},
                                                           {"pets/8_spotted", "atlases/pets_2.png"},
                                                           {"pets/9_spotted", "atlases/pets_2.png"},
                                                           {"pets/cat", "atlases/pets_3.png"}}));
}

// Tries a drawing whose element is never closed and one that uses an id nobody defines. Both must
// yield a message that starts with the drawing's path and has no line break.
TEST_F(Pictures, ABadDrawingIsNamedInOneLine) {
    for (const char* body : {"<g>", R"(<use href="#nothing"/>)"}) {
        Draw("pets/cat", body);
        const std::string error = ErrorOf([&] { Bake(); });
        EXPECT_TRUE(error.starts_with((root / "art/pets/cat.svg:").string())) << error;
        EXPECT_EQ(error.find('\n'), error.npos);
    }
}

} // namespace
} // namespace bake
