// The quests of an event's planet: a look when they are new or one is done, and whatever they have to give. The New
// Year's window opens on its calendar, from which the day to play leads to its quests.

#include "playtest/autoplay.h"
#include "playtest/view.h"

#include <string>

using namespace Autoplay;

namespace {

bool LookAtTheQuests() {
    const bool news = View::FindActive("QuestsButton/Badge") || View::FindActive("QuestReady");
    return news && Tap("QuestsButton/Face");
}

bool TakeWhatIsDue(Node& popup) {
    return Tap(popup.Find("Collect")) || Tap(popup.Find("OpenChest"));
}

bool PlayTheNewYearDay(Node& popup) {
    constexpr int cells = 6;
    constexpr int days = 12;
    for (int cell = 0; cell < cells; ++cell) {
        const Ref<Node> found = popup.Find("Cell" + std::to_string(cell));
        if (found && Tap(found->Find("Take")))
            return true;
    }
    if (Tap(popup.Find("OpenPresent")))
        return true;
    for (int day = 0; day < days; ++day) {
        const Ref<Node> found = popup.Find("CalendarDay" + std::to_string(day));
        const Ref<Node> open = found ? found->Find("Available") : nullptr;
        if (open && open->IsActiveInTree())
            return Tap(found->Find("Face"));
    }
    return false;
}

const Habit quests(Urge::Errand, 20, LookAtTheQuests);
const Answer questPopup("QuestPopup", TakeWhatIsDue);
const Answer newYearQuestPopup("NewYearQuestPopup", PlayTheNewYearDay);

} // namespace
