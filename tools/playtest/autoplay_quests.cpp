// The quests of an event's planet: a look when they are new or one is done, and whatever they have to give.

#include "playtest/autoplay.h"
#include "playtest/view.h"

using namespace Autoplay;

namespace {

bool LookAtTheQuests() {
    const bool news = View::FindActive("QuestsButton/Badge") || View::FindActive("QuestReady");
    return news && Tap("QuestsButton/Face");
}

bool TakeWhatIsDue(Node& popup) {
    return Tap(popup.Find("Collect")) || Tap(popup.Find("OpenChest"));
}

const Habit quests(Urge::Errand, 20, LookAtTheQuests);
const Answer questPopup("QuestPopup", TakeWhatIsDue);

} // namespace
