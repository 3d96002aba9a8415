/*
 * Turns one line of a playtest script into input for the running game, a check of its state, or
 * printed output. Commands::Run looks the first word up in a table and hands the rest to a
 * handler, which takes its arguments off word by word. A failed check becomes a std::runtime_error
 * through Fail, while a Restart thrown on the same way out tells the caller to go on in a new
 * process. Targets are looked up in a View built for that look, so a command that waits builds a
 * new one each time.
 */
#include "playtest/commands.h"

#include "engine/assets/content.h"
#include "engine/core/names.h"
#include "engine/core/parse.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/screens.h"
#include "engine/ui/text.h"
#include "platform/analytics/analytics_service.h"
#include "platform/services.h"
#include "platform/storage/database.h"
#include "platform/storage/preference_store.h"
#include "player_data/saving/plain_documents.h"
#include "playtest/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/view.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

using Json = nlohmann::ordered_json;

namespace {

// A player waits this long for a button that is still sliding in.
constexpr double patienceSeconds = 2;
// The limit for both "until" and "quits" when the line names none.
constexpr double untilSeconds = 30;
// Long enough for what a tap sets off beside the game, such as a restore, to come back and quit.
constexpr double monkeyLooksSeconds = 1;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// A pixel "x,y" from the window's top left, or none for a node's name. A pixel off the window fails the run at once.
std::optional<Vec2> AsPixel(std::string_view target) {
    // A node's name without a comma leaves one part, which is then both front and back. The count
    // of parts is therefore what turns away a lone number such as "40".
    const auto parts = Split(target, ',');
    const auto x = ParseNumber<float>(parts.front());
    const auto y = ParseNumber<float>(parts.back());
    if (parts.size() != 2 || !x || !y)
        return std::nullopt;
    const Vec2 size = Display::Size();
    // Written as a negated range so that a NaN, for which every comparison is false, is refused as
    // well. The far edges are outside: on a width of 400 the last whole x is 399.
    if (!(*x >= 0 && *x < size.x && *y >= 0 && *y < size.y))
        Fail("{} is off the screen of {}x{}", target, size.x, size.y);
    // Scripts count y from the top and the game counts it from the bottom, so "40,60" on a screen
    // 800 high becomes 40,740.
    return Vec2(*x, size.y - *y);
}

// Searches the view it is given instead of building one, so that the caller can put further
// questions to the same view, as Expect does with TextsOf.
View::Seen Require(const View& view, std::string_view target) {
    const auto seen = view.Find(target);
    if (!seen)
        Fail("{} is not visible", target);
    return *seen;
}

// The middle of a node, whether or not something covers it, and without waiting for it. That is
// enough for the end of a drag, and for asking what lies on top of a target.
Vec2 PointOn(std::string_view target) {
    const auto pixel = AsPixel(target);
    return pixel ? *pixel : Require(View(), target).rect.Center();
}

// Where a touch would land on the target. A pixel is taken as it stands; a name is looked up again
// and again until it has a point that can be tapped, for at most patienceSeconds.
Vec2 Reach(std::string_view target) {
    std::optional<Vec2> point = AsPixel(target);
    // Each look overwrites the point, so when the wait succeeds it holds the place found by the
    // last look, not one from while the button was still moving.
    const auto look = [&] {
        const auto seen = View().Find(target);
        return (point = seen ? View::TapPoint(*seen) : std::nullopt).has_value();
    };
    if (point || Player::WaitUntil(look, patienceSeconds))
        return *point;
    // PointOn fails by itself when the target is not visible at all, so the message below is only
    // about one that is there but cannot be tapped.
    const Ref<Node> onTop = Pointer::HitTest(PointOn(target));
    Fail("{} is covered or disabled; a touch there lands on {}", target, onTop ? onTop->Path() : "nothing");
}

void ScrollTo(std::string_view target) {
    if (!Player::ScrollTo(View::FindActive(target)))
        Fail("{} is in no list, or does not come into view", target);
}

// Looks for the text anywhere within the target's texts. An empty text is found in every string,
// so "expect" with a target alone checks just that it is visible.
void Expect(std::string_view target, std::string_view text) {
    const View view;
    const std::string texts = view.TextsOf(*Require(view, target).node);
    if (texts.find(text) == texts.npos)
        Fail("{} says \"{}\"", target, ReplaceAll(texts, "\n", " | "));
}

// Pixels of rounding that a rectangle may be off by.
constexpr float pixelSlack = 1;

// Gives the top left corner in the pixels that AsPixel reads. Since y grows upwards in the game,
// the top edge is max.y: at 740 on a screen 800 high it is printed as 60.
std::string Describe(const View::Seen& seen) {
    const Rect& rect = seen.rect;
    return fmt::format("{} at {},{} {}x{}", seen.node->Path(), RoundToInt(rect.min.x),
                       RoundToInt(Display::Size().y - rect.max.y), RoundToInt(rect.Size().x),
                       RoundToInt(rect.Size().y));
}

// No node that fits any of the others lies over one that fits the first target, overlapping it and drawn after it; each
// target fits at least one, and nodes within one another do not count: a button's label lies on its button.
void RequireApart(std::string_view target, const std::vector<std::string_view>& others) {
    // One view serves every target, so that all the rectangles compared belong to the same moment.
    const View view;
    const auto fitting = [&](std::string_view each) {
        std::vector<View::Seen> fits = view.FindAll(each);
        if (fits.empty())
            Fail("{} is not visible", each);
        return fits;
    };
    const std::vector<View::Seen> ones = fitting(target);
    for (const std::string_view each : others) {
        for (const View::Seen& other : fitting(each)) {
            for (const View::Seen& one : ones) {
                // The overlap must exceed the slack both ways: one of 30 by 0.8 pixels passes for
                // rounding, one of 30 by 2 fails.
                const Rect both = one.rect.Intersection(other.rect);
                const bool nested = one.node->IsWithin(other.node) || other.node->IsWithin(one.node);
                if (!nested && other.IsDrawnOver(one) && both.Size().x > pixelSlack && both.Size().y > pixelSlack)
                    Fail("{} lies over {}", Describe(other), Describe(one));
            }
        }
    }
}

// Each side may be off by the slack: 100x50 accepts 101x49 but not 102x50.
void RequireSize(std::string_view target, Vec2 size) {
    const View view;
    const View::Seen seen = Require(view, target);
    if (glm::any(glm::greaterThan(glm::abs(seen.rect.Size() - size), Vec2(pixelSlack))))
        Fail("{} is not {}x{}", Describe(seen), size.x, size.y);
}

void PrintLine(const std::string& line) {
    std::puts(line.c_str());
    // A restart replaces the process by execv, which does not write out what stdout still buffers,
    // so each line is flushed at once.
    std::fflush(stdout);
}

void PrintTree() {
    Json nodes = Json::array();
    const View view;
    for (const View::Seen& seen : view.All()) {
        const Rect& rect = seen.rect;
        const Ref<Text> text = seen.node->Get<Text>();
        // Just the node's own text: a button whose label is a child node shows an empty one here,
        // and the label has its own entry.
        nodes.push_back({{"path", seen.node->Path()},
                         {"rect",
                          {RoundToInt(rect.min.x), RoundToInt(Display::Size().y - rect.max.y),
                           RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)}},
                         {"text", text ? text->GetText() : ""},
                         {"tappable", View::IsTappable(seen)}});
    }
    const Json tree{{"screen", Screens::CurrentName()}, {"nodes", nodes}};
    // An indent of -1 keeps the whole tree on one line, and invalid UTF-8 in a text is replaced,
    // where the default handler would throw.
    PrintLine(tree.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// A save document, or else a plain preference that holds JSON, such as the consent answers.
std::string Document(std::string_view key) {
    if (const auto line = PlainDocuments::Line(key))
        return *line;
    if (const std::string name(key); Services::Preferences().HasKey(name))
        return Services::Preferences().GetString(name);
    Fail("no document {} is stored", key);
}

void RequireComparison(const Json& found, std::string_view comparison, const Json& wanted, std::string_view what) {
    // All six outcomes are worked out before one is picked. Json compares numbers by value, so a
    // count of 3 equals 3.0, which the callers that pass a double rely on. Values of different
    // kinds are never equal and are ordered by their kind.
    const std::map<std::string_view, bool> outcomes{{"==", found == wanted}, {"!=", found != wanted},
                                                    {"<", found < wanted},   {"<=", found <= wanted},
                                                    {">", found > wanted},   {">=", found >= wanted}};
    if (!outcomes.contains(comparison))
        Fail("{} is no comparison", comparison);
    if (!outcomes.at(comparison))
        Fail("{} is {}", what, found.dump());
}

void RequireStored(std::string_view key, std::string_view path, std::string_view comparison, std::string_view value) {
    // A path that leads nowhere throws in at(), so a missing field fails under every comparison,
    // "!=" included.
    const Json found = Json::parse(Document(key)).at(Json::json_pointer(std::string(path)));
    // The wanted value is read as JSON too: a string needs its quotes, and a bare word fails to
    // parse.
    RequireComparison(found, comparison, Json::parse(value), path);
}

// Counts the lines of the analytics file, over every run of this data folder, that went to one back end.
void RequireReported(AnalyticsChannel channel, std::string_view comparison, double count) {
    // A file that cannot be read counts as empty, so "== 0" holds before anything has been
    // reported.
    const std::string file = ReadFile(Services::DataFolder() / "analytics.jsonl").value_or("");
    // Matched as plain text, without parsing the line, so it depends on the file being written
    // with no space after the colon.
    const std::string mark = fmt::format(R"("channel":"{}")", EnumName(channel));
    const auto lines = std::ranges::count_if(
        Split(file, '\n'), [&](std::string_view line) { return line.find(mark) != std::string_view::npos; });
    RequireComparison(lines, comparison, count, fmt::format("what {} was told", EnumName(channel)));
}

// Counts the purchases that the local shop has on its records, confirmed or not: one that it has given the money back
// for is no longer among them.
void RequirePurchases(std::string_view comparison, double count) {
    const std::filesystem::path file = Services::DataFolder() / "purchases.db";
    // Without a database file the shop holds nothing, and the count is 0.
    const int64_t held =
        std::filesystem::exists(file) ? Database(file).Run("SELECT count(*) FROM purchases").at(0).at(0).Integer() : 0;
    RequireComparison(held, comparison, count, "what the shop holds");
}

// Here the exception is the outcome hoped for. A wait that runs to its end means that the game
// lived on, and fails the line.
void RestartOnceQuit(double longestSeconds) {
    try {
        Player::Wait(longestSeconds);
    } catch (const GameHasQuit&) {
        throw Restart{0};
    }
    Fail("the game did not quit");
}

// As a player would, the autoplay starts the game again when something it did quits it.
void PlayOn(double seconds) {
    // The Restart carries no command, so the new process goes on with the next line of the script
    // and the seconds not yet played are dropped.
    try {
        Autoplay::Run(seconds);
    } catch (const GameHasQuit&) {
        throw Restart{0};
    }
}

} // namespace

// The words after a command's name.
class Commands::Arguments {
public:
    explicit Arguments(std::string_view line) : rest(Trim(line)) {}

    bool Any() const { return !rest.empty(); }
    // Empties what is left as it hands it over, so that the check for leftover words in Run finds
    // nothing.
    std::string_view Rest() { return std::exchange(rest, {}); }

    std::string_view Word() {
        if (!Any())
            Fail("an argument is missing");
        const std::string_view word = Words(rest).front();
        // The rest is kept trimmed, so the word starts at its first character and cutting off the
        // word's length is exact: "Panel 10 20" leaves "10 20".
        rest = Trim(rest.substr(word.size()));
        return word;
    }

    // Parse goes by the type of the value, so the same method reads numbers and the names of
    // enums.
    template <class T>
    T Next() {
        T value{};
        Parse(Word(), value);
        return value;
    }

    double Amount() {
        const auto amount = Next<double>();
        // Infinity and NaN need their own test: a NaN would get past the comparison with zero.
        if (!std::isfinite(amount) || amount < 0)
            Fail("{} is out of range", amount);
        return amount;
    }
    // The fallback stands in only for an argument that is not there; one that is there but wrong
    // still fails.
    double AmountOr(double fallback) { return Any() ? Amount() : fallback; }
    // Either way.
    double Seconds() {
        const auto seconds = Next<double>();
        if (!std::isfinite(seconds))
            Fail("{} is out of range", seconds);
        return seconds;
    }

private:
    // A view into the line given to Run, as are the words taken from it, so that line must outlive
    // them all.
    std::string_view rest;
};

void Commands::Run(std::string_view line) {
    using A = Arguments&;
    const std::map<std::string_view, std::function<void(A)>> commands{
        {"wait", [](A a) { Player::Wait(a.Amount()); }},
        {"away", [](A a) { Player::GoAway(a.Amount()); }},
        {"clock", [](A a) { Player::SetClockOn(a.Seconds()); }},
        {"restart", [](A a) { throw Restart{a.AmountOr(0)}; }},
        {"quits", [](A a) { RestartOnceQuit(a.AmountOr(untilSeconds)); }},
        {"tap", [](A a) { Player::Tap(Reach(a.Word())); }},
        {"drag",
         [](A a) {
             // Two statements, because the order in which a call's arguments are evaluated is not
             // fixed and the words must be taken in turn. It also means that the end is looked up
             // only once the start can be reached.
             const Vec2 from = Reach(a.Word());
             Player::Drag(from, PointOn(a.Word()));
         }},
        {"pinch", [](A a) { Player::Pinch(static_cast<float>(a.Amount())); }},
        {"scroll", [](A a) { ScrollTo(a.Word()); }},
        {"back", [](A) { Player::PressBack(); }},
        {"type", [](A a) { Player::Type(std::string(a.Rest())); }},
        {"until",
         [](A a) {
             const std::string_view target = a.Word();
             if (!Player::WaitUntil([=] { return View().Find(target).has_value(); }, a.AmountOr(untilSeconds)))
                 Fail("{} did not appear", target);
         }},
        {"expect",
         [](A a) {
             const std::string_view target = a.Word();
             Expect(target, a.Rest());
         }},
        {"absent",
         [](A a) {
             if (const std::string_view target = a.Word(); View().Find(target))
                 Fail("{} is visible", target);
         }},
        {"apart",
         [](A a) {
             const std::string_view target = a.Word();
             // The first of the others is taken outside the loop, so that "apart" with a single
             // target fails for want of an argument.
             std::vector<std::string_view> others{a.Word()};
             while (a.Any())
                 others.push_back(a.Word());
             RequireApart(target, others);
         }},
        {"size",
         [](A a) {
             const std::string_view target = a.Word();
             const auto width = static_cast<float>(a.Amount());
             RequireSize(target, {width, static_cast<float>(a.Amount())});
         }},
        {"tree", [](A) { PrintTree(); }},
        {"document", [](A a) { PrintLine(Document(a.Word())); }},
        {"stored",
         [](A a) {
             // Braced initializers are evaluated from left to right, which keeps key, path and
             // comparison in the order of the line.
             const std::array words{a.Word(), a.Word(), a.Word()};
             RequireStored(words[0], words[1], words[2], a.Rest());
         }},
        {"reported",
         [](A a) {
             const auto channel = a.Next<AnalyticsChannel>();
             const std::string_view comparison = a.Word();
             RequireReported(channel, comparison, a.Amount());
         }},
        {"purchases",
         [](A a) {
             const std::string_view comparison = a.Word();
             RequirePurchases(comparison, a.Amount());
         }},
        {"shot", [this](A a) { Shot(a); }},
        {"service",
         [](A a) {
             // A restart writes the mode of each service back as lines of this command, so it must
             // go on reading the names that EnumName gives.
             const auto service = a.Next<Service>();
             const auto mode = a.Next<ServiceMode>();
             if (mode == ServiceMode::Pending && service != Service::Purchases)
                 Fail("only purchases can be pending");
             Services::SetMode(service, mode);
         }},
        {"monkey", [this](A a) { Monkey(a); }},
        {"autoplay",
         [](A a) {
             const double seconds = a.Amount();
             if (!a.Any())
                 return PlayOn(seconds);
             const std::string_view target = a.Word();
             if (!Autoplay::Run(seconds, [=] { return View().Find(target).has_value(); }))
                 Fail("{} did not appear", target);
         }},
        {"event",
         [](A a) {
             const double seconds = a.Amount();
             Autoplay::SetVisitingEvents(true);
             try {
                 PlayOn(seconds);
             } catch (...) {
                 // Whatever ends the autoplay early, a Restart included, must not leave the flag
                 // set, so it is cleared here before the exception travels on.
                 Autoplay::SetVisitingEvents(false);
                 throw;
             }
             Autoplay::SetVisitingEvents(false);
         }},
    };

    Arguments arguments(line);
    // Blank lines and those that begin with # do nothing, which also covers the empty piece after
    // the last semicolon of a restart's first commands.
    if (!arguments.Any() || Trim(line).starts_with('#'))
        return;
    const auto command = commands.find(arguments.Word());
    if (command == commands.end())
        Fail("there is no such command");
    command->second(arguments);
    // Words too many are noticed only after the command has run, so its effect has already taken
    // place when the line fails.
    if (arguments.Any())
        Fail("\"{}\" is left over", arguments.Rest());
    // Asked after each command that returns, so that a fault in the game is reported with the line
    // during which it arose.
    Player::ThrowIfFaulted();
}

void Commands::Shot(Arguments& arguments) {
    // A name may hold folders, which are made as needed: "menu/start.png" goes into "menu" below
    // the shots folder. An absolute path takes the place of that folder altogether.
    const std::filesystem::path file = std::filesystem::absolute(shotsFolder / arguments.Word());
    std::filesystem::create_directories(file.parent_path());
    Renderer::SaveShot(file);
}

void Commands::Monkey(Arguments& arguments) {
    for (int left = ToInt(arguments.Amount()); left > 0; --left) {
        try {
            MonkeyAround(random);
        } catch (const GameHasQuit&) {
            // Hands the inputs not yet made to the next process: if the 40th of "monkey 100" quits
            // the game, left is 61 and the new process starts with "monkey 60". After the last
            // input it is "monkey 0", which makes none but still looks a moment.
            throw Restart{0, fmt::format("monkey {}", left - 1)};
        }
    }
    // The last inputs may quit the game, at once or some frames later, as a restore does once its copy is on the disk:
    // the monkey looks a moment before the next command, so that it, and not that command, finds the game gone.
    try {
        Player::Wait(monkeyLooksSeconds);
    } catch (const GameHasQuit&) {
        throw Restart{0};
    }
}
