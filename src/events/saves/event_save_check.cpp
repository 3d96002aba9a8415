// The events' part of the save check: what an event's record may hold, by its row of the table and by what its play
// can make.

#include "events/core/game_event_db.h"
#include "events/economy/event_balance.h"
#include "events/saves/event_data_wrapper.h"
#include "events/saves/game_event_system_data.h"
#include "player_data/saving/save_check.h"
#include "player_data/saving/save_mends.h"

#include <unordered_set>

namespace {

using SaveMends::Counted;

// As on the home field, prizes may land on a full field, but a field of ten times its room is past anything a play has
// made, and no longer plays: 150,000 creatures took minutes and gigabytes to load.
constexpr size_t roomsOfItemsOnTheField = 10;
constexpr size_t mostItemsOnTheField = roomsOfItemsOnTheField * EventDataWrapper::MaxAmountGameItemsOnPlanet;
// Each rebuild of the planet needs the whole chain merged up from eggs, which takes hours of a season of weeks. Ten
// times more than the keenest play leaves the income at most a hundred times the plain one.
constexpr int mostRestarts = 1'000;
// Eggs grow dearer with each bought: the hundred-thousandth costs some 10^18 amber, which no season earns, and the
// price's sums stay within a whole number.
constexpr int mostEggs = 100'000;
// The largest whole number that a double holds exactly: scores go to the leaderboards as whole numbers.
constexpr double mostScore = static_cast<double>(uint64_t{1} << 53);

std::string In(TypeGameEvent type) {
    return fmt::format(" in event {}", static_cast<int>(type));
}

template <class... Args>
void Mended(TypeGameEvent type, fmt::format_string<Args...> what, Args&&... args) {
    SaveMends::MendedIn(In(type), what, std::forward<Args>(args)...);
}

template <class Number>
void Bound(TypeGameEvent type, Number& value, Number least, Number most, std::string_view what) {
    SaveMends::Bound(value, least, most, what, In(type));
}

// The creatures of the event's chain: as many as its row says.
struct Chain {
    bool Has(int creature) const { return creature >= 0 && creature < length; }
    int length;
};

// What lies on the field: creatures of the chain, and no more than it holds. Of a crowd the best creatures stay, as
// they earn the most, and then the eggs that there is still room for.
void MendField(TypeGameEvent type, EventData& record, const Chain& chain) {
    std::vector<std::shared_ptr<GameEvents::CreatureItem>>& creatures = record.Creatures;
    if (const size_t dropped = std::erase_if(creatures, [&](const auto& each) { return !chain.Has(each->Id); }))
        Mended(type, "dropped {} outside its chain of {}", Counted(dropped, "creature", "creatures"), chain.length);
    if (creatures.size() > mostItemsOnTheField) {
        Mended(type, "its field held {} creatures, and kept the best {}", creatures.size(), mostItemsOnTheField);
        std::ranges::stable_sort(creatures, std::greater(), &GameEvents::CreatureItem::Id);
        creatures.resize(mostItemsOnTheField);
    }
    std::vector<std::shared_ptr<EggItem>>& eggs = record.Eggs;
    const size_t roomForEggs = mostItemsOnTheField - creatures.size();
    if (eggs.size() > roomForEggs) {
        Mended(type, "its field held {} eggs beside {} creatures, and kept {}", eggs.size(), creatures.size(),
               roomForEggs);
        eggs.resize(roomForEggs);
    }
    // An egg is known by its number, and hatching one takes every egg of that number. Those that share one take the
    // lowest that no egg has: counting on from the highest could pass the largest number.
    std::unordered_set<int> numbers;
    std::vector<EggItem*> sharing;
    for (const auto& egg : eggs) {
        if (!numbers.insert(egg->Index).second)
            sharing.push_back(egg.get());
    }
    int free = 0;
    for (EggItem* egg : sharing) {
        while (numbers.contains(free))
            ++free;
        egg->Index = free;
        numbers.insert(free);
    }
    if (!sharing.empty())
        Mended(type, "gave new numbers to {} that shared theirs", Counted(sharing.size(), "egg", "eggs"));
}

// The collection lists each creature of the chain once, and always its first, which every run begins with.
void MendCollection(TypeGameEvent type, EventData& record, const Chain& chain) {
    std::vector<GameEvents::CreatureCollectionItem>& collection = record.CreaturesCollectionList;
    const size_t unknown = std::erase_if(collection, [&](const auto& each) { return !chain.Has(each.Id); });
    const size_t repeats = SaveMends::DropRepeats(collection, &GameEvents::CreatureCollectionItem::Id);
    if (unknown + repeats > 0)
        Mended(type, "dropped {} of its collection outside its chain or listed twice",
               Counted(unknown + repeats, "entry", "entries"));
    if (std::ranges::count(collection, 0, &GameEvents::CreatureCollectionItem::Id) == 0) {
        Mended(type, "its collection lacked its first creature, which is opened");
        collection.insert(collection.begin(), {.Id = 0});
    }
}

// A season is a line of the event's table, joined once; a rank is a place from 0, or one of the two marks below.
void MendSeasons(TypeGameEvent type, EventData& record) {
    std::vector<std::shared_ptr<SeasonData>>& seasons = record.SeasonsData;
    const size_t unknown = std::erase_if(seasons, [](const auto& season) { return season->IdSeason < 0; });
    const size_t repeats = SaveMends::DropRepeats(seasons, [](const auto& season) { return season->IdSeason; });
    if (unknown + repeats > 0)
        Mended(type, "dropped {} of no line of a table or joined twice",
               Counted(unknown + repeats, "season", "seasons"));
    for (const auto& season : seasons) {
        // A place below the marks is none that a reward wrote: the season is settled, as without a place, so that
        // nothing is paid for it twice.
        Bound(type, season->Rank, SeasonData::unplaced, std::numeric_limits<int>::max(), "as the rank of a season");
        Bound(type, season->Score, 0.0, mostScore, "points of a season");
    }
    Bound(type, record.Score, 0.0, mostScore, "points from before the seasons");
}

void MendCounts(TypeGameEvent type, EventData& record) {
    Bound(type, record.Amber, 0.0, std::numeric_limits<double>::max(), "amber");
    Bound(type, record.AmberInAmberBox, 0.0, std::numeric_limits<double>::max(), "amber in the amber box");
    Bound(type, record.TimeOfWorkingAmberBox, 0.0, GameEvents::Balance::GetLongestWorkingTimeAmberBox(),
          "seconds of the amber box");
    Bound(type, record.AmountOfRestarts, 0, mostRestarts, "rebuilds of the planet");
    Bound(type, record.AmountOfBoughtEggs, 0, mostEggs, "eggs bought");
    Bound(type, record.AmountOfBoughtFirstCreatures, 0, mostEggs, "eggs put on the field");
    // Completions are counted over every season, while the rebuilds begin again with each: a long play of many
    // seasons completes the collection more often than any one season rebuilds.
    SaveMends::BoundNotNegative(record.AmountOfCompletion, "completions of the collection", In(type));
}

// The counters of the season and of all seasons, which offers and analytics read.
void MendStatistics(TypeGameEvent type, StatisticData& counts) {
    constexpr int most = std::numeric_limits<int>::max();
    const std::pair<int*, const char*> counters[] = {
        {&counts.AllSeasonsAmountOfFirstCreatures, "eggs put on the field in all"},
        {&counts.AllSeasonsAmountOfRestartsEvent, "rebuilds in all"},
        {&counts.EventAdInterstitialWatched, "advertisements watched"},
        {&counts.EventAdRewardWatched, "videos watched"},
        {&counts.EventClickCount, "taps counted"},
        {&counts.EventFirstInSessionCount, "runs with the planet opened"},
        {&counts.EventOpenCount, "openings of the planet"},
        {&counts.EventSessionCount, "runs counted"},
        {&counts.EventShareCount, "shares"},
        {&counts.SeasonsCount, "seasons counted"},
    };
    for (const auto& [count, what] : counters)
        Bound(type, *count, 0, most, what);
    Bound(type, counts.SpentDiamonds, 0.0, std::numeric_limits<double>::max(), "diamonds spent in the store");
    // Until the collection is first completed this holds -1, and then the seconds that were left.
    Bound(type, counts.EventTimeAfterComplete, -1.0, std::numeric_limits<double>::max(),
          "seconds left at the completion");
}

} // namespace

// An event of the table is checked against its row. One that the table has dropped keeps its record, which is never
// played again, and is held only to its sizes and counts.
void SaveCheck::Mend(GameEventSystemData& events) {
    if (const size_t dropped = SaveMends::DropRepeats(events.eventDatas, &GameEventSystemDataItem::TypeGameEvent))
        SaveMends::Mended("it listed events more than once, and {} repeats are dropped", dropped);
    for (GameEventSystemDataItem& item : events.eventDatas) {
        const TypeGameEvent type = item.TypeGameEvent;
        EventData& record = item.EventData;
        const GameEventDBItem* const row = GameEventDB::GetGameEvent(type);
        const Chain chain{row ? row->NumberOfCreatures() : std::numeric_limits<int>::max()};
        MendField(type, record, chain);
        MendCollection(type, record, chain);
        MendSeasons(type, record);
        MendCounts(type, record);
        MendStatistics(type, record.StatisticData);
        MendStatistics(type, record.GlobalStatisticData);
    }
}
