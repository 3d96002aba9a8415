#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "game_data/game_helper.h"
#include "game_run.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/save_controller.h"
#include "support/touch.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr double frame = 1.0 / 60;

// The late game with its first region as full as a field gets, twins and all.
void FillField(SaveData& document) {
    auto& creatures = document.PlanetsData.GetPlanet(document.PlanetsData.IdActivePlanet)->PlanetResourceData.Cretures;
    std::erase_if(creatures, [](const auto& creature) { return creature->IdRegion == 0; });
    for (int slot = 0; slot < Constants::MaxNumberOfObjectsInRegion; ++slot) {
        const MyVector3 position(-1.6f + 1.05f * static_cast<float>(slot % 4), 1 - 1.1f * static_cast<float>(slot / 4),
                                 0);
        creatures.push_back(std::make_shared<CreatureItem>(slot % 5, 0, position, false, false));
    }
}

// One frame's logic and draw list, and how long it took, in seconds.
double TimedFrame(Painter& painter) {
    const auto start = std::chrono::steady_clock::now();
    Engine::Step(frame, [&] { Renderer::Record(painter); });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Tap(Vec2 point) {
    Input::Press(0, point);
    Input::Release(0, point);
}

// The creatures in turn, and the quick buy whenever a merge has left room.
void TapField(int turn) {
    Scene::Arrange();
    const Ref<Node> creatures = FindActiveNode("Cats");
    if (!creatures)
        return;
    if (!GameHelper::IsRegionFull(0)) {
        Tap(FindActiveNode("QuickBuy")->ScreenRect().Center());
        return;
    }
    std::vector<Ref<Node>> shown;
    std::ranges::copy_if(creatures->Children(), std::back_inserter(shown), [](auto& node) { return node->IsActive(); });
    if (!shown.empty())
        Tap(shown[static_cast<size_t>(turn) % shown.size()]->ScreenRect().Center());
}

bool IsPopupOpen() {
    const Ref<Node> popups = FindActiveNode("Popups");
    return popups && std::ranges::any_of(popups->Children(), [](auto& popup) { return popup->IsActive(); });
}

double Percentile(std::vector<double> values, double share) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

// A frame on a full field that is tapped five times a second, from the input to the draw list. At most 0.5 ms at the
// median and 2 ms at the 99th percentile, in no more than 30 draw calls.
void FrameOnATappedField(benchmark::State& state) {
    constexpr int frames = 6000;
    for (auto _ : state) {
        const Figures figures = InOwnProcess(state, [] {
            const GameRun run("late", FillField);
            GameRun::PlayToField();
            PlaySeconds(3);
            Painter painter;
            std::vector<double> seconds;
            std::vector<double> calls;
            int covered = 0;
            for (int index = 0; index < frames; ++index) {
                if (index % 12 == 0)
                    TapField(index / 12);
                seconds.push_back(TimedFrame(painter));
                calls.push_back(painter.DrawCalls());
                covered += IsPopupOpen();
            }
            return Figures{{"median", Percentile(seconds, 0.5)},
                           {"p99", Percentile(seconds, 0.99)},
                           {"draw_calls", Percentile(calls, 0.5)},
                           {"most_draw_calls", std::ranges::max(calls)},
                           {"objects", GameHelper::GetCountGameItemsByRegion(0)},
                           {"covered_frames", covered}};
        });
        if (figures.empty())
            break;
        state.SetIterationTime(figures.at("median"));
        state.counters["median_ms"] = figures.at("median") * 1e3;
        state.counters["p99_ms"] = figures.at("p99") * 1e3;
        state.counters["draw_calls"] = figures.at("draw_calls");
        state.counters["most_draw_calls"] = figures.at("most_draw_calls");
        // How full the field was at the end, and how often a popup covered it: both tell whether the taps landed.
        state.counters["objects"] = figures.at("objects");
        state.counters["covered_frames"] = figures.at("covered_frames");
    }
}

// The slowest frame while each popup of the main screen opens from its button and the back key closes it, at most
// 4 ms, whatever else that frame does, such as making a save or telling that one has landed; and a save's own cost on
// its frames, at most 1 ms.
void SlowestFrameOfPopupsAndSaves(benchmark::State& state) {
    const std::vector<std::string> buttons{"Settings",          "CapsuleBoost",     "BoostersButton",
                                           "DoubleCoinsButton", "WheelButton",      "CreatureStoreButton",
                                           "UpgradesButton",    "CollectionButton", "Diamonds"};
    for (auto _ : state) {
        const Figures figures = InOwnProcess(state, [&] {
            const GameRun run("late");
            GameRun::PlayToField();
            PlaySeconds(3);
            Painter painter;
            double popups = 0;
            int saved = 0;
            PlayerData::SavedEvent.Add(Application(), [&] { ++saved; });
            size_t slowest = 0;
            for (size_t button = 0; button < buttons.size(); ++button) {
                Scene::Arrange();
                const Ref<Node> node = FindActiveNode(buttons[button]);
                if (!node)
                    throw std::runtime_error("No button " + buttons[button]);
                Tap(node->ScreenRect().Center());
                double longest = 0;
                for (int index = 0; index < 150; ++index) {
                    if (index == 90 && !IsPopupOpen())
                        throw std::runtime_error(buttons[button] + " opened nothing");
                    if (index == 90)
                        Input::PressKey(Input::Key::Back);
                    longest = std::max(longest, TimedFrame(painter));
                }
                if (longest > popups)
                    std::tie(popups, slowest) = std::pair(longest, button);
            }
            // What a save costs the frames: making it, as the automatic save does between frames, and the frame in
            // which it lands, beyond what a frame without one takes.
            double saves = 0;
            std::vector<double> landings;
            std::vector<double> others;
            for (int save = 0; save < 10; ++save) {
                const auto start = std::chrono::steady_clock::now();
                PlayerData::Save();
                saves =
                    std::max(saves, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                for (const int before = saved; saved == before;) {
                    const double took = TimedFrame(painter);
                    (saved == before ? others : landings).push_back(took);
                }
            }
            std::ranges::nth_element(others, others.begin() + static_cast<ptrdiff_t>(others.size() / 2));
            const double usual = others.at(others.size() / 2);
            for (const double landing : landings)
                saves = std::max(saves, landing - usual);
            return Figures{{"popups", popups}, {"slowest", slowest}, {"saves", saves}};
        });
        if (figures.empty())
            break;
        state.SetIterationTime(std::max(figures.at("popups"), figures.at("saves")));
        state.SetLabel("slowest: " + buttons[static_cast<size_t>(figures.at("slowest"))]);
        state.counters["popup_ms"] = figures.at("popups") * 1e3;
        state.counters["save_ms"] = figures.at("saves") * 1e3;
    }
}

} // namespace

BENCHMARK(FrameOnATappedField)->Apply(BestOfRuns);
BENCHMARK(SlowestFrameOfPopupsAndSaves)->Apply(BestOfRuns);
