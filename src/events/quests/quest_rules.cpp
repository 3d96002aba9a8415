/*
 * Gathers what quests need from the rest of the game: facts about the event for drawing a quest,
 * payment of diamonds and creatures, and the texts, sprites and star animation that show it. The
 * functions keep no state; they read the event they are given or the content currently loaded.
 * Missing content gives an empty sprite or a null row, so callers can draw before it is there.
 */
#include "events/quests/quest_rules.h"

#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "events/core/event_assets_db.h"
#include "events/field/creature.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "ui/popups/base_popup.h"

namespace {

constexpr float firstStarDelay = 0.8f;
constexpr float nextStarDelay = 0.2f;

} // namespace

namespace QuestRules {

// Buying an egg counts as well, though its name speaks of no creature.
bool IsAboutCreatures(QuestType type) {
    using enum QuestType;
    return type == GetCreature || type == MergeCreatures || type == CollectCreatures || type == GetNewCreature ||
           type == BuyEgg;
}

int RandomIndex(int count) {
    return Random().Int(0, count);
}

double Income(EventDataWrapper& event) {
    return event.AmberPerSecond();
}

int CollectionSize(const EventDataWrapper& event) {
    return event.GetAmountCreaturesInCollection();
}

int LastOpenedCreature(const EventDataWrapper& event) {
    return event.GetLastIdOpenedCreature();
}

// Ids start at 0, so the highest one collected is the collection's size less one, capped at 4. A
// collection of 3 gives an upper bound of 2, and one of 10 gives 4. A collection of 2 always asks
// for creature 1, and a smaller one takes the caller's fallback.
int DrawAskedCreature(const EventDataWrapper& event, int fewCreaturesAsk) {
    const int highest = std::min(event.GetAmountCreaturesInCollection() - 1, highestAskedCreature);
    if (highest >= 2)
        return Random().Int(1, highest);
    return highest == 1 ? 1 : fewCreaturesAsk;
}

// The same count goes to two places: the player's diamonds and the diamond safe.
void PayDiamonds(double count) {
    PlayerData::DataResources().AddMoney(count, TypeMoney::Diamond, true);
    PlayerData::DataResources().AddDiamondsInSafe(count);
}

// The creature is made at once, but its effect waits until the window that covers the planet has
// closed. Without a window it appears with no effect, and without a planet controller none is
// made.
void PayCreature(const EventDataWrapper& event, int id, BasePopup* window) {
    const Ref<CommonEventController> planet = GameEventSystem::GetGameEventController(event.GetTypeGameEvent());
    const Ref<Creature> creature = planet ? planet->CreateCreature(id) : nullptr;
    if (creature && window)
        window->ClosedEvent.Once(creature, [creature](BasePopup&) { creature->SetRewardEffect(); });
}

// Null when no content is loaded or the id is out of range: with 10 creatures, ids 0 to 9 are
// valid. Check the result before use.
const EventCreatureDBItem* CreatureRow(int id) {
    const auto content = EventAssetsDB::Current();
    if (!content || id < 0 || id >= content->Creatures.GetNumberOfCreatures())
        return nullptr;
    return &content->Creatures.Creatures[static_cast<size_t>(id)];
}

Sprite CreatureSprite(int id) {
    const EventCreatureDBItem* const row = CreatureRow(id);
    return row ? row->Skin : Sprite{};
}

Sprite AmberStack() {
    const auto content = EventAssetsDB::Current();
    return content ? content->Coins->AmbersStack : Sprite{};
}

// The placeholders of the sentence depend on the kind. Buying eggs takes the eggs' name as {0} and
// the target as {1}, a creature quest takes only the creature's name, and the others take the
// target alone, for amber formatted as a price.
std::string Describe(QuestType kind, int target, int creature, const std::string& sentence, const std::string& prefix) {
    switch (kind) {
    case QuestType::BuyEgg: return Format(sentence, Localizator::Translate(prefix + ".Eggs"), target);
    case QuestType::GainAmber: return Format(sentence, GameHelper::FormatPrice(target));
    case QuestType::GetCreature:
        return Format(sentence, Localizator::Translate(Format("{0}.Creature.Name.{1}", prefix, creature)));
    default: return Format(sentence, target);
    }
}

// Both numbers share one format, so a quest reads "3 / 5", and amber is shortened or grouped alike
// on both sides.
std::string DescribeProgress(QuestType kind, int progress, int target) {
    const auto number = [kind](int value) {
        return kind == QuestType::GainAmber ? GameHelper::FormatPrice(value) : Format("{0}", value);
    };
    return number(progress) + " / " + number(target);
}

// Tells what is left and not what is done: 2 of 6 finished gives 4. From 6 on, it tells of the
// chest.
std::string DescribePackProgress(int done) {
    return done >= questsPerPack ? Localizator::Translate("Popup.Quests.Pack.GetFreeChest")
                                 : Format(Localizator::Translate("Popup.Quests.Pack.Progress"), questsPerPack - done);
}

// With done = 2, star 0 begins to fade in after 0.8 seconds and star 1 after 1.0, while the glow
// of star 2 comes up during the first 0.8. When done reaches the number of stars, no glow is lit.
void LightPackStars(const std::vector<Ref<Image>>& stars, const std::vector<Ref<Image>>& glows, Color color, int done,
                    Ease ease) {
    for (size_t i = 0; i < stars.size(); ++i) {
        const int index = static_cast<int>(i);
        // Stops fades left from an earlier call, which would otherwise go on changing the alpha
        // that is reset here.
        Tween::KillAll(stars[i]);
        stars[i]->color = color.WithAlpha(0);
        if (index < done) {
            Tween::Fade(stars[i], color.a, starSeconds)
                .Delay(firstStarDelay + nextStarDelay * static_cast<float>(index))
                .Eased(ease);
        }
        if (i < glows.size()) {
            glows[i]->SetActive(index == done);
            glows[i]->SetAlpha(0);
            if (index == done)
                Tween::Fade(glows[i], 1, firstStarDelay);
        }
    }
}

} // namespace QuestRules
