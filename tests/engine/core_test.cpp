/*
 * Tests the engine's core: the shared heap, references and events, the archive that reads and
 * writes JSON, and the parsing and formatting of text. Most cases are tables of an input and its
 * exact expected result, with the input printed when one fails. The event tests instead let a
 * listener write down what it hears, so that the order of calls is checked along with their
 * number.
 */
#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "engine/core/heap.h"
#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <malloc.h>
#include <tuple>

#include <cstdio>
#include <functional>
#include <latch>
#include <memory>
#include <thread>

namespace {

// Wake takes no argument and records 0, which tells its calls apart from those of Hear in one
// list, provided that no test raises 0 where both matter.
struct Listener : Owner {
    void Hear(int value) { heard.push_back(value); }
    void Wake() { heard.push_back(0); }

    std::vector<int> heard;
};

// Threads that allocate at once still share the one heap, which keeps what any of them frees for all.
TEST(Heap, ThreadsShareOneArena) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer allocates memory its own way";
#endif
    ASSERT_EQ(Heap::Arenas(), 1);
    // Each thread keeps its block until the second latch opens, so all six allocations are alive
    // while the report is taken. The threads are declared after the latches and are therefore
    // joined before the latches are destroyed.
    constexpr int threads = 6;
    std::latch allHold(threads);
    std::latch done(1);
    std::vector<std::jthread> running;
    for (int index = 0; index < threads; ++index) {
        running.emplace_back([&] {
            const auto held = std::make_unique<char[]>(1000);
            allHold.count_down();
            done.wait();
        });
    }
    allHold.wait();
    char* report = nullptr;
    size_t length = 0;
    // The stream allocates its buffer itself. Pointer and length are final only after fclose, and
    // the buffer is then the caller's to free.
    FILE* stream = open_memstream(&report, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string text(report, length);
    std::free(report);
    // Must come before the end of the test, where the threads are joined: they would otherwise
    // wait for ever.
    done.count_down();

    // The report holds one such element for each arena, so a second one would mean that a thread
    // was given its own.
    int heaps = 0;
    for (size_t at = text.find("<heap nr="); at != std::string::npos; at = text.find("<heap nr=", at + 1))
        ++heaps;
    EXPECT_EQ(heaps, 1) << text;
}

TEST(Ref, ReadsAsNullAndThrowsOnceItsTargetIsGone) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    // A reference to the base is made from the one to the derived type, and both must notice that
    // the target has gone.
    const Ref<Owner> base = ref;
    EXPECT_EQ(base.As<Listener>().Get(), listener.get());
    listener.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_THROW(ref->Wake(), std::logic_error);
}

// The first raise gives 1, 0, 1. Removing Hear once takes its later copy, so the second gives 2,
// 0. The next removal takes the other copy, the one after finds nothing and does no harm, and the
// last raise gives only Wake's 0.
TEST(Event, AllowsDuplicatesAndRemovesOneCopyAtATime) {
    Event<int> event;
    Listener listener;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Wake);
    event.Add(&listener, &Listener::Hear);
    event.Raise(1);
    event.Remove(&listener, &Listener::Hear);
    event.Raise(2);
    event.Remove(&listener, &Listener::Hear);
    event.Remove(&listener, &Listener::Hear);
    event.Raise(3);
    EXPECT_EQ(listener.heard, (std::vector{1, 0, 1, 2, 0, 0}));
}

TEST(Event, RaisesOverASnapshotButSkipsOwnersThatHaveGone) {
    auto event = std::make_unique<Event<int>>();
    Listener stays;
    Listener late;
    Scope ends;
    // This handler runs first and, in the midst of the raise, adds a listener, ends the owner of
    // the next handler and destroys the event itself. The third handler must still hear 7, while
    // the added one hears nothing.
    event->Add(&stays, [&] {
        event->Add(&late, &Listener::Hear);
        ends.End();
        event.reset();
    });
    event->Add(&ends, [] { FAIL(); });
    event->Add(&stays, &Listener::Hear);
    event->Raise(7);
    EXPECT_EQ(stays.heard, std::vector{7});
    EXPECT_TRUE(late.heard.empty());
}

TEST(Event, OnceRunsOnceEvenWhenRaisedFromInside) {
    Event<int> event;
    Listener listener;
    // Raise(0) raises 1, which raises 2, all before Hear has had its turn. The innermost raise
    // runs it with 2, and the two outer ones must then pass over it although they began while it
    // was still there.
    event.Add(&listener, [&](int depth) { depth < 2 ? event.Raise(depth + 1) : void(); });
    event.Once(&listener, &Listener::Hear);
    event.Raise(0);
    EXPECT_EQ(listener.heard, std::vector{2});
}

// The negative value and the wide gap before 99 make sure that names are not found by counting up
// from 0.
enum class Mood { None = -1, Calm, Wild = 99 };

struct Pet {
    std::string Name = "unnamed";
    Mood Temper = Mood::Calm;

    void Fields(Archive& a) { a("Name", Name)("Temper", Temper); }
};

struct Home {
    uint64_t Gems = 0;
    double Coins = 1;
    float Size = 0;
    std::vector<bool> Seen;
    std::shared_ptr<Pet> Favourite;

    void Fields(Archive& a) { a("Gems", Gems)("Coins", Coins)("Size", Size)("Seen", Seen)("Favourite", Favourite); }
};

TEST(Archive, WritesKeysInOrderAndReadsNumbersBackExactly) {
    // Infinity, which JSON cannot express, is written as the largest finite double, and the float
    // as 0.1 without the digits that a widening to double would add. The empty pointer is written
    // as a Pet with its defaults.
    const std::string json = Archive::Write(Home{UINT64_MAX, INFINITY, 0.1f, {true, false}});
    EXPECT_EQ(json, R"({"Gems":18446744073709551615,"Coins":1.7976931348623157e+308,"Size":0.1,"Seen":[true,false],)"
                    R"("Favourite":{"Name":"unnamed","Temper":0}})");
    Home home;
    Archive::Read(json, home);
    // Compared as text, which covers each field at once.
    EXPECT_EQ(Archive::Write(home), json);
}

TEST(Archive, ForgivesASaveWhatItRefusesATable) {
    // A value of the wrong type, an unknown key and an unknown enumeration name. By default each
    // is passed over and Coins keeps its 1; strict reading throws.
    for (const char* json : {R"({"Coins":"many"})", R"({"Extra":1})", R"({"Favourite":{"Temper":"Sulky"}})"}) {
        Home home;
        Archive::Read(json, home);
        EXPECT_EQ(home.Coins, 1);
        EXPECT_THROW(Archive::Read(json, home, Archive::Mode::Strict), std::runtime_error) << json;
    }
    Home home;
    // Text that is not one complete object is refused even by the forgiving mode.
    for (const char* json : {"", "[]", "null", R"({"Gems":1)"})
        EXPECT_THROW(Archive::Read(json, home), std::runtime_error) << json;
}

struct Tally {
    int Count = 0;
    uint64_t Gems = 0;

    void Fields(Archive& a) { a("Count", Count)("Gems", Gems); }
};

// A count that no play reaches is read as half its field's range, so that adding to it never overflows; a table means
// what it says, and a field of 64 bits keeps its whole range.
TEST(Archive, ReadsASavedCountBeyondAnyPlayAsHalfItsFieldsRange) {
    // INT_MAX / 2 is 1073741823, so the fourth case lies exactly on the limit and stays as it is,
    // while its 64-bit neighbour keeps the full range.
    const std::tuple<const char*, int, uint64_t> cases[] = {
        {R"({"Count":2147483647})", INT_MAX / 2, 0},
        {R"({"Count":-2147483648})", INT_MIN / 2, 0},
        {R"({"Count":1e300})", INT_MAX / 2, 0},
        {R"({"Count":1073741823,"Gems":18446744073709551615})", INT_MAX / 2, UINT64_MAX},
        {R"({"Count":-7})", -7, 0},
    };
    for (const auto& [json, count, gems] : cases) {
        Tally tally;
        Archive::Read(json, tally);
        EXPECT_EQ(tally.Count, count) << json;
        EXPECT_EQ(tally.Gems, gems) << json;
    }
    Tally table;
    Archive::Read(R"({"Count":2147483647})", table, Archive::Mode::Strict);
    EXPECT_EQ(table.Count, INT_MAX);
}

TEST(JsonDepth, CountsOnlyTheBracketsThatNest) {
    // The third case nests object, array, object, array, which makes 4. Brackets within strings
    // and comments do not count; an escaped quote does not end its string, but a quote after an
    // escaped backslash does.
    const std::pair<const char*, int> cases[] = {
        {"1", 0},
        {"[]", 1},
        {R"({"a": [1, {"b": []}], "c": {}})", 4},
        {R"(["[[[", "\"[[", "{\\"])", 1},
        {"{// [[[ \n \"a\": /* {{{ */ [] }", 2},
        {"[[[ /* never closed", 3},
    };
    for (const auto& [json, depth] : cases)
        EXPECT_EQ(JsonDepth(json), depth) << json;
}

TEST(Names, EnumerationsKnowTheirNames) {
    EXPECT_EQ(EnumValues<Mood>(), (std::vector{Mood::None, Mood::Calm, Mood::Wild}));
    EXPECT_EQ(EnumName(Mood::Wild), "Wild");
    EXPECT_EQ(EnumName(Mood{5}), "5");
    // Names are found without regard to case.
    EXPECT_EQ(EnumFromName<Mood>("none"), Mood::None);
}

// Two to four numbers, apart by spaces or by commas; what is not such a value is refused with the first thing wrong.
TEST(Parse, ReadsPointsAndInsetsByCommasOrSpaces) {
    const auto read = [](std::string_view text) {
        // The -1 values show that a refused text leaves its target as it was.
        Vec2 point(-1);
        Vec3 place(-1);
        Insets insets{-1, -1, -1, -1};
        std::string said;
        // The same text goes to all three types, and each adds its complaint, if any, and a bar.
        // For "5" only the middle one complains, which gives a bar, the message and two more bars.
        for (const auto& each : std::initializer_list<std::function<void()>>{
                 [&] { Parse(text, point); }, [&] { Parse(text, place); }, [&] { Parse(text, insets); }}) {
            try {
                each();
            } catch (const std::runtime_error& error) {
                said += error.what();
            }
            said += "|";
        }
        return fmt::format("{} {} | {} {} {} | {} {} {} {} | {}", point.x, point.y, place.x, place.y, place.z,
                           insets.left, insets.top, insets.right, insets.bottom, said);
    };
    // Two numbers leave z at 0 and serve as insets for left and right, then top and bottom. An
    // entry that is no number is reported before a wrong count, as the last case shows with its
    // five entries.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"5", "5 5 | -1 -1 -1 | 5 5 5 5 | |\"5\" is not two or three numbers||"},
        {" 10\t20 ", "10 20 | 10 20 0 | 10 20 10 20 | |||"},
        {"1.5, -2", "1.5 -2 | 1.5 -2 0 | 1.5 -2 1.5 -2 | |||"},
        {"1 2 3", "-1 -1 | 1 2 3 | -1 -1 -1 -1 | \"1 2 3\" is not one or two numbers||"
                  "\"1 2 3\" is not one, two or four numbers|"},
        {"1,2,3,4", "-1 -1 | -1 -1 -1 | 1 2 3 4 | \"1,2,3,4\" is not one or two numbers|"
                    "\"1,2,3,4\" is not two or three numbers||"},
        {"", "-1 -1 | -1 -1 -1 | -1 -1 -1 -1 | \"\" is not one or two numbers|\"\" is not two or three numbers|"
             "\"\" is not one, two or four numbers|"},
        {"1,,2", "-1 -1 | -1 -1 -1 | -1 -1 -1 -1 | \"\" is not a number|\"\" is not a number|\"\" is not a number|"},
        {"1 x 2 3 4", "-1 -1 | -1 -1 -1 | -1 -1 -1 -1 | \"x\" is not a number|\"x\" is not a number|"
                      "\"x\" is not a number|"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(read(text), expected) << text;
}

TEST(Format, FillsPlacesByPattern) {
    EXPECT_EQ(Format("{1} {0:00}:{0} {{x}}", 7, "at"), "at 07:7 {x}");
    EXPECT_EQ(Format("{0} {1}", 0.1f, 2.0), "0.1 2");
    // 9.96 rounds to 10.0 and loses its optional zero, -0.04 rounds to 0 without a sign, 2.675
    // rounds up by its decimal digits although the stored double lies slightly below, and 2.5
    // rounds away from zero.
    EXPECT_EQ(Format("{0:0.#} {1:0.#} {2:0.##} {3:0}", 9.96, -0.04, 2.675, 2.5), "10 0 2.68 3");
    EXPECT_EQ(Format("{0:N0} {1:F1} {2:#.##}", 1234567, 3, 0.5), "1,234,567 3.0 .5");
    NumberStyle::Current().decimalSeparator = ",";
    EXPECT_EQ(Format("{0} {0:0.00}", 1.5), "1,5 1,50");
    // A place without an argument stays in the text as written and counts as one fault.
    EXPECT_EQ(Format("{1}", 0), "{1}");
    EXPECT_EQ(Log::TakeFaultCount(), 1);
}

TEST(Unicode, MapsCaseBeyondLatin) {
    // The upper case of ß is two letters, so the result can be longer than its source. Below, a
    // byte that is not valid UTF-8 becomes the replacement character.
    EXPECT_EQ(ToUpper("größe ёж"), "GRÖSSE ЁЖ");
    EXPECT_EQ(ToLower("ЁЖ\xff"), "ёж\uFFFD");
}

} // namespace
