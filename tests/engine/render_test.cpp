#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/fatal_message.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/services_fixture.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <ranges>
#include <thread>

namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel nothing{};

// An atlas of one red page, for sprites that are so many canvas units wide and 8 tall.
std::unique_ptr<Atlas> RedAtlas(std::string_view name, int width = 8) {
    Pixels page(8, 8);
    std::ranges::fill(page.data, red);
    return std::make_unique<Atlas>(fmt::format("{}\tpage.png\t0\t0\t8\t8\t{}\t8\t0.5\t0.5\t0\t0\t0\t0\n", name, width),
                                   [png = page.ToPng()](const std::string&) { return png; });
}

class Drawing : public testing::Test {
protected:
    Ref<Image> AddImage(Node* parent, const char* sprite = "red") {
        const Ref<Image> image = Node::Create("Image", parent)->Add<Image>();
        image->node->SetSize(Vec2(40));
        image->SetSprite(Sprite(sprite));
        return image;
    }

    static Pixels Picture(Node& node, int blur = 0) {
        return Pixels::FromPng(Renderer::ToPng(Renderer::Capture(node, node.Size(), blur)));
    }

    std::unique_ptr<Atlas> atlas = RedAtlas("red");
    Ref<Node> canvas = Node::Create("Canvas")->Add<Canvas>()->node;
};

TEST(Atlas, ASpriteShowsWhileAnyAtlasHoldsIt) {
    auto first = RedAtlas("guest", 10);
    const Sprite sprite("guest");
    auto second = RedAtlas("guest", 20);
    EXPECT_EQ(sprite.Size().x, 20);
    second.reset();
    EXPECT_EQ(sprite.Size().x, 10);
    first.reset();
    EXPECT_FALSE(sprite);
    second = RedAtlas("guest", 30);
    EXPECT_EQ(sprite.Size().x, 30);
}

TEST(Atlas, RefusesWhatIsUnknownOrBroken) {
    Sprite sprite;
    EXPECT_THROW(Parse("no/such", sprite), std::runtime_error);
    EXPECT_THROW(RedAtlas("flat", 0), std::runtime_error);
    EXPECT_THROW(Atlas("a\tb\t0\t0\t8\t8\t8\t8\t0\t0\t0\t0\t0\t0", [](const std::string&) { return "junk"; }),
                 std::runtime_error);
    EXPECT_FALSE(Sprite::Exists("a"));
    // A sprite is a part of its page of 8 by 8: one that reaches past it would be copied as large as it says.
    Pixels page(8, 8);
    const std::string png = page.ToPng();
    for (const char* part : {"0\t0\t9\t8", "4\t0\t8\t8", "-1\t0\t4\t4", "0\t0\t1000000\t1000000", "0\t0\tinf\t8"}) {
        const std::string index = fmt::format("past\tpage.png\t{}\t8\t8\t0.5\t0.5\t0\t0\t0\t0\n", part);
        EXPECT_THROW(Atlas(index, [&png](const std::string&) { return png; }), std::runtime_error) << part;
    }
    EXPECT_FALSE(Sprite::Exists("past"));
}

TEST_F(Drawing, FillsCoverTheRightQuarters) {
    struct Case {
        Image::Fill fill;
        float amount;
        std::string_view quarters; // As they are read: the top two, then the bottom two.
    };
    using enum Image::Fill;
    const Ref<Image> image = AddImage(canvas);
    for (const Case& each : {Case{Left, 0.5f, "#.#."},
                             {Right, 0.5f, ".#.#"},
                             {Bottom, 0.5f, "..##"},
                             {Top, 0.5f, "##.."},
                             {Clockwise, 0.25f, ".#.."},
                             {Clockwise, 0.75f, ".###"},
                             {Anticlockwise, 0.5f, "#.#."},
                             {Clockwise, NAN, "...."},
                             {Left, 7, "####"}}) {
        image->fill = each.fill;
        image->SetFillAmount(each.amount);
        const Pixels picture = Picture(*image->node);
        std::string seen;
        for (const int y : {2, 37}) {
            for (const int x : {2, 37})
                seen += picture.At(x, y) == red ? '#' : '.';
        }
        EXPECT_EQ(seen, each.quarters);
    }
}

// Turned over by a negative scale, its own or its parent's, a picture shows as in a mirror: a fill from the bottom
// lies at the top, a clockwise slice turns anticlockwise.
TEST_F(Drawing, APictureTurnedOverShowsMirrored) {
    struct Case {
        Vec2 own;
        Vec2 parents;
        Image::Fill fill;
        float amount;
        std::string_view quarters; // As they are read: the top two, then the bottom two.
    };
    using enum Image::Fill;
    const Ref<Node> frame = Node::Create("Frame", canvas);
    frame->SetSize(Vec2(40));
    const Ref<Node> holder = Node::Create("Holder", frame);
    holder->SetSize(Vec2(40));
    const Ref<Image> image = AddImage(holder);
    for (const Case& each : {Case{{1, 1}, {1, 1}, Bottom, 0.5f, "..##"},
                             {{1, -1}, {1, 1}, Bottom, 0.5f, "##.."},
                             {{-1, 1}, {1, 1}, Left, 0.5f, ".#.#"},
                             {{1, 1}, {1, -1}, Bottom, 0.5f, "##.."},
                             {{1, -1}, {1, -1}, Bottom, 0.5f, "..##"},
                             {{-1, -1}, {1, 1}, Clockwise, 0.25f, "..#."},
                             {{1, -1}, {1, 1}, Left, 1, "####"}}) {
        image->node->SetScale(each.own);
        holder->SetScale(each.parents);
        image->fill = each.fill;
        image->SetFillAmount(each.amount);
        const Pixels picture = Picture(*frame);
        std::string seen;
        for (const int y : {2, 37}) {
            for (const int x : {2, 37})
                seen += picture.At(x, y) == red ? '#' : '.';
        }
        EXPECT_EQ(seen, each.quarters) << each.own.x << " " << each.own.y << " in " << each.parents.y;
    }
}

TEST_F(Drawing, EffectsChangeTheColours) {
    const Ref<Image> ground = AddImage(canvas);
    ground->effect = SpriteEffect::Grey;
    EXPECT_EQ(Picture(*ground->node).At(20, 20), (Pixel{76, 76, 76, 255}));

    ground->effect = SpriteEffect::Silhouette;
    ground->color = Color::Hex(0x0000ff);
    AddImage(ground->node)->effect = SpriteEffect::Additive;
    EXPECT_EQ(Picture(*ground->node).At(20, 20), (Pixel{255, 0, 255, 255}));
}

TEST_F(Drawing, MasksCutAndBlursSpread) {
    const Ref<Node> frame = Node::Create("Frame", canvas);
    frame->SetSize(Vec2(40));
    const Ref<Node> mask = Node::Create("Mask", frame)->Add<Mask>()->node;
    mask->SetSize(Vec2(40, 20));
    mask->SetPosition(Vec2(0, 10));
    AddImage(mask);
    EXPECT_EQ(Picture(*frame).At(20, 19), red);
    EXPECT_EQ(Picture(*frame).At(20, 20), nothing);
    EXPECT_NEAR(Picture(*frame, 4).At(20, 20).a, 120, 15);
}

TEST_F(Drawing, ASnapshotKeepsItsMomentAndNeedsNoDeviceUntilRead) {
    // Unless an earlier test in this process has opened it.
    const bool wasOpen = Device::IsOpen();
    const Ref<Node> card = AddImage(canvas)->node;
    card->SetPosition(Vec2(5000, 0));
    const Sprite snapshot = Renderer::Capture(*card, Vec2(16));
    card->Destroy();
    atlas.reset();
    EXPECT_EQ(Device::IsOpen(), wasOpen);
    EXPECT_EQ(Painter::Read(*snapshot.Frame()).At(15, 15), red);
}

// A window never waits for a page: it asks for it on every frame, and shows it once it has been decoded elsewhere.
TEST_F(Drawing, APageLetGoAndDrawnAgainShowsTheSamePicture) {
    Pixels page(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            page.At(x, y) = {static_cast<uint8_t>(30 * x), static_cast<uint8_t>(30 * y), 90, 255};
    }
    const Atlas ramp("ramp\tramp.png\t0\t0\t8\t8\t8\t8\t0.5\t0.5\t0\t0\t0\t0\n",
                     [png = page.ToPng()](const std::string&) { return png; });
    const Ref<Node> shown = AddImage(canvas, "ramp")->node;
    // Only the ramp's page is on the device, whatever pages earlier tests in this process left there.
    Texture::LetGoOfPagesIdleFor(0);
    const Pixels before = Picture(*shown);
    const int uploaded = Texture::PagesUploaded();
    ASSERT_EQ(uploaded, 1);

    Texture::LetGoOfPagesIdleFor(0);
    EXPECT_EQ(Texture::PagesUploaded(), 0);
    Painter painter;
    Renderer::Record(painter);
    for (int frame = 0; frame < 1000 && Texture::PagesUploaded() < uploaded; ++frame) {
        painter.Show(Color::Hex(0), Color::Hex(0));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Texture::PagesUploaded(), uploaded);
    EXPECT_NE(before.At(5, 35), before.At(35, 5));
    EXPECT_EQ(Picture(*shown).data, before.data);

    // Drawn just now, it stays.
    Texture::LetGoOfPagesIdleFor(60);
    EXPECT_EQ(Texture::PagesUploaded(), uploaded);
}

// A subtree that is about to show, such as a popup, has its pages decoded and uploaded ahead, a frame's share of them
// at a time, so that its first picture shows at once.
TEST_F(Drawing, PagesPreparedAheadAreOnTheDeviceByTheTimeTheyAreDrawn) {
    const auto second = RedAtlas("second");
    const auto third = RedAtlas("third");
    const Ref<Node> hidden = Node::Create("Hidden", canvas);
    AddImage(AddImage(hidden, "second")->node, "third");
    hidden->SetActive(false);
    Texture::LetGoOfPagesIdleFor(0);
    const int uploaded = Texture::PagesUploaded();

    Renderer::PreparePictures(*hidden);
    Painter painter;
    for (int frame = 0; frame < 1000 && Texture::PagesUploaded() < uploaded + 2; ++frame) {
        Renderer::Record(painter);
        painter.Show(Color::Hex(0), Color::Hex(0));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Texture::PagesUploaded(), uploaded + 2);
    hidden->SetActive(true);
    Renderer::Record(painter);
    const int held = Painter::PicturesHeld();
    painter.Show(Color::Hex(0), Color::Hex(0));
    EXPECT_EQ(Painter::PicturesHeld(), held);
}

// A picture drawn much smaller than its pixels needs smaller copies to be filtered from; others are spared them.
TEST_F(Drawing, OnlyAPageDrawnMuchSmallerGetsMipmaps) {
    const auto small = RedAtlas("small");
    AddImage(canvas)->node->SetSize(Vec2(6));
    AddImage(canvas, "small")->node->SetSize(Vec2(2));
    Painter painter;
    Renderer::Record(painter);
    EXPECT_FALSE(Sprite("red").Frame()->texture->WantsMipmaps());
    EXPECT_TRUE(Sprite("small").Frame()->texture->WantsMipmaps());
}

// How many smaller copies of itself a page holds on the device, which only an OpenGL renderer tells.
int SmallerCopies(Texture& page) {
    SDL_Texture* const handle = page.Handle();
    const auto levelParameter =
        reinterpret_cast<decltype(&glGetTexLevelParameteriv)>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
    if (!levelParameter || SDL_GL_BindTexture(handle, nullptr, nullptr) != 0)
        throw std::runtime_error("The page's texture cannot be looked into");
    int copies = 0;
    for (GLint width = 1; copies < 16; ++copies) {
        levelParameter(GL_TEXTURE_2D, copies + 1, GL_TEXTURE_WIDTH, &width);
        if (width == 0)
            break;
    }
    SDL_GL_UnbindTexture(handle);
    return copies;
}

// A page is spared its smaller copies only at sizes that would never be drawn from them, so that it looks the same as
// with them. Leaning towards the larger copy draws from them from some two thirds of a picture's pixels down.
TEST_F(Drawing, APageSparedMipmapsLooksAsItWouldWithThem) {
    if (!Device::MakesMipmaps()) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(Device::Handle(), &info);
        GTEST_SKIP() << "The " << info.name << " renderer makes no smaller copies, so every page is drawn without them";
    }
    Pixels checks(100, 100);
    for (int y = 0; y < checks.height; ++y) {
        for (int x = 0; x < checks.width; ++x)
            checks.At(x, y) = (x + y) % 2 ? Pixel{255, 255, 255, 255} : Pixel{20, 20, 60, 255};
    }
    const auto differing = [](const Pixels& a, const Pixels& b) {
        return std::ranges::count_if(std::views::iota(size_t{0}, a.data.size()),
                                     [&](size_t i) { return a.data[i] != b.data[i]; });
    };
    for (const int side : {90, 72, 62, 55, 40}) {
        // Pages of its own for each size, for a page keeps its copies once it has them.
        const std::string spared = fmt::format("spared{}", side);
        const std::string copied = fmt::format("copied{}", side);
        const Atlas pages(fmt::format("{0}\t{0}.png\t0\t0\t100\t100\t100\t100\t0.5\t0.5\t0\t0\t0\t0\n"
                                      "{1}\t{1}.png\t0\t0\t100\t100\t100\t100\t0.5\t0.5\t0\t0\t0\t0\n",
                                      spared, copied),
                          [png = checks.ToPng()](const std::string&) { return png; });
        Sprite(copied).Frame()->texture->WantMipmaps();
        const Ref<Image> left = AddImage(canvas, spared.c_str());
        const Ref<Image> right = AddImage(canvas, copied.c_str());
        left->node->SetSize(Vec2(static_cast<float>(side)));
        right->node->SetSize(Vec2(static_cast<float>(side)));
        EXPECT_EQ(differing(Picture(*left->node), Picture(*right->node)), 0) << "drawn " << side << " pixels wide";
        // Two halvings, down to a quarter of the page's side, and the spared page none while it is drawn large.
        EXPECT_EQ(SmallerCopies(*Sprite(copied).Frame()->texture), 2) << "drawn " << side << " pixels wide";
        const bool isSmall = static_cast<float>(side) < 100 * Device::LargestDrawnFromMipmaps();
        EXPECT_EQ(SmallerCopies(*Sprite(spared).Frame()->texture), isSmall ? 2 : 0) << "drawn " << side << " wide";
        left->node->Destroy();
        right->node->Destroy();
    }
}

// A header is only a few bytes, and may claim any size: what no page of ours could be is refused before anything is
// made for it, whether the page is measured or decoded.
TEST(Pixels, APictureLargerThanAnyPageIsRefusedByItsHeader) {
    const std::string png = Pixels(4, 4).ToPng();
    const auto claiming = [&png](uint32_t width, uint32_t height) {
        std::string claim = png;
        for (int byte = 0; byte < 4; ++byte) {
            claim[16 + byte] = static_cast<char>(width >> (24 - 8 * byte));
            claim[20 + byte] = static_cast<char>(height >> (24 - 8 * byte));
        }
        return claim;
    };
    for (const auto& [width, height] : {std::pair(65535u, 65535u), {4097u, 1u}, {1u, 4097u}, {0u, 4u}}) {
        const std::string claim = claiming(width, height);
        EXPECT_THROW(Pixels::SizeOfPng(claim), std::runtime_error) << width << "x" << height;
        EXPECT_THROW(Pixels::FromPng(claim), std::runtime_error) << width << "x" << height;
        EXPECT_THROW(Texture([&claim] { return claim; }), std::runtime_error) << width << "x" << height;
    }
    EXPECT_EQ(Pixels::SizeOfPng(claiming(4096, 4096)), Vec2(4096));
    EXPECT_EQ(Pixels::FromPng(png).width, 4);
}

// A page let go or destroyed while another thread decodes it keeps that one decoding, and is not gone before it ends.
TEST(Texture, APageLetGoOrDestroyedWhileItDecodesWaitsForThatDecoding) {
    const std::string png = Pixels(4, 4).ToPng();
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> reads = 0;
    std::atomic<bool> hasFinished = false;
    auto page = std::make_unique<Texture>([&] {
        // The first read, for the page's size, is the constructor's own.
        if (reads++ > 0) {
            opened.wait();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            hasFinished = true;
        }
        return png;
    });
    EXPECT_EQ(page->Prepare(), Texture::Readiness::Decoding);
    Texture::LetGoOfPagesIdleFor(0);
    EXPECT_EQ(page->Prepare(), Texture::Readiness::Decoding);
    gate.set_value();
    page.reset();
    EXPECT_TRUE(hasFinished);
    EXPECT_EQ(reads, 2);
}

// A shipped page is decoded beside the game from the file that lay on top when the atlas was made, however the mounted
// folders change meanwhile, as they do at each test's end and, after that, as the process ends.
TEST(Texture, AShippedPageDecodesFromItsOwnFileWhileFoldersComeAndGo) {
    const std::string index = Content::Read("sprites.txt");
    const std::vector<std::string_view> first = Split(Split(index, '\n').front(), '\t');
    const std::shared_ptr<Texture> page = Sprite(first.at(0)).Frame()->texture;
    const size_t mounted = Content::Mounted().size();
    TemporaryFolder over;
    std::filesystem::create_directories((over.Path() / first.at(1)).parent_path());
    std::ofstream(over.Path() / first.at(1)) << "no picture";

    Content::Mount(over.Path());
    Texture::LetGoOfPagesIdleFor(0);
    page->Prepare();
    for (int round = 0; round < 200; ++round) {
        for (int folder = 0; folder < 20; ++folder)
            Content::Mount(over.Path());
        Content::UnmountAllBut(mounted + 1);
    }
    Content::UnmountAllBut(mounted);
    for (int wait = 0; wait < 1000 && page->Prepare() == Texture::Readiness::Decoding; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(page->Handle());
}

// A sheet that grows while the frame draws, into the window or into a picture of its own, leaves the renderer drawing
// there as it was: scaled, placed, clipped and coloured alike. So does one too large for the device, a fault.
TEST(Texture, ASheetThatGrowsLeavesTheRendererAsItWas) {
    SDL_Renderer* const renderer = Device::Handle();
    const auto state = [renderer] {
        SDL_Point logical{};
        SDL_FPoint scale{};
        SDL_Rect view{};
        SDL_Rect clip{};
        SDL_Color color{};
        SDL_RenderGetLogicalSize(renderer, &logical.x, &logical.y);
        SDL_RenderGetScale(renderer, &scale.x, &scale.y);
        SDL_RenderGetViewport(renderer, &view);
        SDL_RenderGetClipRect(renderer, &clip);
        SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
        return fmt::format(
            "target {} logical {}x{} scale {}x{} view {},{} {}x{} clip {} {},{} {}x{} colour {},{},{},{}",
            fmt::ptr(SDL_GetRenderTarget(renderer)), logical.x, logical.y, scale.x, scale.y, view.x, view.y, view.w,
            view.h, SDL_RenderIsClipEnabled(renderer) ? "on" : "off", clip.x, clip.y, clip.w, clip.h, color.r, color.g,
            color.b, color.a);
    };
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The software renderer knows no widest texture.
    const int tooWide = info.max_texture_width > 0 ? info.max_texture_width + 1 : 0;
    const std::tuple<const char*, bool, int> cases[] = {
        {"Into the window", false, 8}, {"Into a picture", true, 8}, {"Too wide, into a picture", true, tooWide}};
    for (const auto& [name, intoAPicture, width] : cases) {
        if (width == 0)
            continue;
        const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 64, 64), SDL_DestroyTexture);
        if (intoAPicture) {
            ASSERT_EQ(SDL_SetRenderTarget(renderer, picture.get()), 0) << SDL_GetError();
            SDL_RenderSetLogicalSize(renderer, 32, 16);
        }
        SDL_RenderSetScale(renderer, 2, 2);
        const SDL_Rect view{2, 3, 10, 6};
        const SDL_Rect clip{3, 4, 5, 2};
        SDL_RenderSetViewport(renderer, &view);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
        const std::string before = state();

        const auto shorter = std::make_shared<Texture>(Vec2(8, 4));
        shorter->Paste(Pixels(8, 4), 0, 0);
        Texture taller(Vec2(width, 8), shorter);
        const bool isMade = taller.Handle();
        EXPECT_EQ(isMade, width == 8) << name;
        EXPECT_EQ(Log::TakeFaultCount(), isMade ? 0 : 1) << name;
        EXPECT_EQ(state(), before) << name;

        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetScale(renderer, 1, 1);
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

TEST_F(Drawing, NeighboursOfOneTextureShareADrawCall) {
    const auto other = RedAtlas("other");
    AddImage(canvas);
    AddImage(canvas)->effect = SpriteEffect::Additive;
    AddImage(canvas, "other")->node->SetPosition(Vec2(5000, 0));
    AddImage(canvas);
    AddImage(canvas, "other");
    Painter painter;
    Renderer::Record(painter);
    EXPECT_EQ(painter.DrawCalls(), 2);
    EXPECT_EQ(painter.Triangles(), 8);
}

// A shape may join an earlier draw call only past others that lie elsewhere, so the picture stays the same.
TEST_F(Drawing, AShapeJoinsTheCallOfItsTextureAcrossOthersThatItDoesNotTouch) {
    const auto other = RedAtlas("other");
    AddImage(canvas);
    AddImage(canvas, "other")->node->SetPosition(Vec2(100, 0));
    AddImage(canvas)->node->SetPosition(Vec2(200, 0));
    Painter painter;
    Renderer::Record(painter);
    EXPECT_EQ(painter.DrawCalls(), 2);

    AddImage(canvas, "other")->node->SetPosition(Vec2(220, 0));
    AddImage(canvas)->node->SetPosition(Vec2(240, 0));
    Renderer::Record(painter);
    // The last red lies on the other texture, which lies on the red before it.
    EXPECT_EQ(painter.DrawCalls(), 3);
    EXPECT_EQ(painter.Triangles(), 10);
}

// Labels and their icons lie all over the screen: a shape passes a call whose shapes lie on either side of it.
TEST_F(Drawing, AShapeJoinsTheCallOfItsTextureBetweenTheShapesOfAnother) {
    const auto other = RedAtlas("other");
    AddImage(canvas);
    AddImage(canvas, "other")->node->SetPosition(Vec2(100, 0));
    AddImage(canvas, "other")->node->SetPosition(Vec2(300, 0));
    AddImage(canvas)->node->SetPosition(Vec2(200, 0));
    Painter painter;
    Renderer::Record(painter);
    EXPECT_EQ(painter.DrawCalls(), 2);

    AddImage(canvas)->node->SetPosition(Vec2(310, 0));
    Renderer::Record(painter);
    EXPECT_EQ(painter.DrawCalls(), 3);
}

TEST_F(Drawing, TheWorldGoesByLayerThenOrderThenTheSmallerZInFrontAndTheInterfaceOverAll) {
    struct Case {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    AddImage(canvas);
    // In the order of their making, which is the last word.
    for (const Case& each : {Case{"front", "Effects", -5, 9},
                             {"nearer", "Default", 1, -1},
                             {"farther", "Default", 1, 0},
                             {"later", "Default", 1, 0},
                             {"low", "Default", 0, -9},
                             {"back", "Background", 9, -9}}) {
        const Ref<SpriteRenderer> sprite = Node::Create(each.name)->Add<SpriteRenderer>();
        sprite->sprite = Sprite("red");
        sprite->sorting = {SortingLayer(each.layer), each.order};
        sprite->node->SetZ(each.z);
    }
    DrawList list;
    std::vector<std::string> order;
    for (const DrawList::Item& item : list.Build())
        order.push_back(item.node->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "low", "farther", "later", "nearer", "front", "Image"}));
}

TEST_F(Drawing, AnImageTakesTheSidesThatItLacksFromItsSprite) {
    const auto wide = RedAtlas("wide", 16);
    const Ref<Image> image = Node::Create("Image", canvas)->Add<Image>();
    image->SetSprite(Sprite("wide"));
    EXPECT_EQ(image->node->Size(), Vec2(16, 8));
    image->node->SetHeight(50);
    image->SetSprite(Sprite("wide"));
    EXPECT_EQ(image->node->Size(), Vec2(100, 50));
}

// A box waits for a person, so it comes only where one may see it, and never under the driver that the tests draw with.
TEST(FatalMessage, GoesToStandardErrorAndIntoABoxOnlyWhereAPersonSeesTheDesktop) {
    // A video device opened earlier in this process chose its driver over the environment's.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    struct Case {
        const char* driver;
        const char* x11;
        const char* wayland;
        bool showsBox;
    };
    for (const Case& test : {Case{nullptr, ":0", nullptr, true}, Case{nullptr, nullptr, "wayland-0", true},
                             Case{"x11", ":0", nullptr, true}, Case{"offscreen", ":0", nullptr, false},
                             Case{"dummy", nullptr, "wayland-0", false}, Case{nullptr, nullptr, nullptr, false}}) {
        for (const auto& [name, value] :
             {std::pair("SDL_VIDEODRIVER", test.driver), {"DISPLAY", test.x11}, {"WAYLAND_DISPLAY", test.wayland}})
            value ? setenv(name, value, 1) : unsetenv(name);
        EXPECT_EQ(FatalMessage::CanShowBox(), test.showsBox)
            << (test.driver ? test.driver : "no driver") << ", " << (test.x11 ? test.x11 : "no X") << ", "
            << (test.wayland ? test.wayland : "no Wayland");
    }

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("DISPLAY", ":0", 1);
    testing::internal::CaptureStderr();
    const int status =
        FatalMessage{"Glimmerfen cannot start", "The data folder is in use.", "Close"}.Tell("glimmerfen");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "glimmerfen: The data folder is in use.\n");
    EXPECT_NE(status, 0);
}

} // namespace

namespace {

// A picture narrower than the window, red along its left edge and blue along its right, gives its bars those colours,
// dimmed, where flat bars would be dark grey.
TEST(Painter, BarsBesideANarrowerPictureTakeUpItsEdges) {
    constexpr SDL_Point window{90, 100};
    constexpr SDL_Rect picture{15, 0, 60, 100};
    SDL_Renderer* renderer = Device::Handle();
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, window.x, window.y),
        SDL_DestroyTexture);
    ASSERT_EQ(SDL_SetRenderTarget(renderer, target.get()), 0) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
    SDL_RenderClear(renderer);
    const std::pair<SDL_Rect, SDL_Color> halves[] = {{{15, 0, 30, 100}, {255, 0, 0, 255}},
                                                     {{45, 0, 30, 100}, {0, 0, 255, 255}}};
    for (const auto& [half, color] : halves) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &half);
    }

    Painter::FillBarsBeside(picture);
    Pixels shown(window.x, window.y);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.data.data(), shown.BytesPerRow()),
              0);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    for (const int y : {2, 50, 97}) {
        const Pixel left = shown.At(5, y);
        const Pixel right = shown.At(85, y);
        EXPECT_GT(left.r, 100) << y;
        EXPECT_LT(left.r, 255) << "Dimmed, at " << y;
        EXPECT_LT(left.b, 20) << y;
        EXPECT_GT(right.b, 100) << y;
        EXPECT_LT(right.r, 20) << y;
    }
    EXPECT_EQ(shown.At(30, 50).r, 255) << "The picture itself is as it was";
}

} // namespace
