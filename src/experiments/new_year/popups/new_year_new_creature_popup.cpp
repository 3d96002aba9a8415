/*
 * Fills and animates the window for a newly won creature. Initializing sets off the glows and
 * sparkles, which loop without end and depend on no creature. SetCreature then supplies the
 * content: the sound, the name, the amber, the strip of creatures and the count. The amber figure
 * is only shown here.
 */
#include "experiments/new_year/popups/new_year_new_creature_popup.h"

#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "ui/discovery/discovery_strips.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(NewYearNewCreaturePopup, "new_year/new_creature");

namespace {

// The two glows turn against each other, a little out of step.
constexpr float firstGlowTurnSeconds = 9;
constexpr float secondGlowTurnSeconds = 10;
// Sparkle i twinkles in 0.8 + 0.1 i seconds, and starts 0.1 i - 0.3 seconds in.
constexpr float sparkleSeconds = 0.8f;
constexpr float sparkleStep = 0.1f;
constexpr float sparkleLead = 0.3f;

} // namespace

void NewYearNewCreaturePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("glowImage1", glowImage1)("glowImage2", glowImage2)("sparkles", sparkles);
    b("newCreatureImage", newCreatureImage)("newCreatureText", newCreatureText)("progressText", progressText);
    b("creatures", creatures)("scrollView", scrollView)("openNewCreatureSound", openNewCreatureSound);
    b("amberRewardText", amberRewardText);
}

void NewYearNewCreaturePopup::Initializing() {
    Tween::Spin(glowImage1->node, 360, firstGlowTurnSeconds).Eased(Ease::Linear).Loops(Tween::forever);
    Tween::Spin(glowImage2->node, -360, secondGlowTurnSeconds).Eased(Ease::Linear).Loops(Tween::forever);
    for (int i = 0; i < std::ssize(sparkles); ++i) {
        const float step = sparkleStep * static_cast<float>(i);
        // Sparkle 5 takes 1.3 seconds and waits 0.2. The first few would get a delay of zero or
        // less, so the max starts them at once.
        Tween::Scale(sparkles[i], 0, sparkleSeconds + step)
            .Loops(Tween::forever, Loop::Yoyo)
            .Delay(std::max(0.0f, step - sparkleLead));
    }
}

void NewYearNewCreaturePopup::SetCreature(int creatureId, double amberCount) {
    id = creatureId;
    SoundController::Play2D(openNewCreatureSound);
    newCreatureText->SetText(Localizator::Translate("NewYear2020.Creature.Name." + std::to_string(id)));
    amberRewardText->SetText("+" + GameHelper::FormatPrice(amberCount));
    // The pictures come with the planet's content, which a creature given while away may find missing.
    if (const auto assets = EventAssetsDB::Current()) {
        const auto& chain = assets->Creatures;
        // An id beyond the loaded chain keeps the picture the window came with, while the name and
        // the count are still set.
        if (id < chain.GetNumberOfCreatures())
            newCreatureImage->SetSprite(chain[id].Skin);
        // Stops at the shorter of slots and chain, so neither is read past its end. With id 3,
        // slots 0 to 3 get true for the first flag and only slot 3 for the second.
        for (int slot = 0; slot < std::min(std::ssize(creatures), std::ptrdiff_t{chain.GetNumberOfCreatures()}); ++slot)
            creatures[slot]->SetNewItem(chain[slot].Skin, id >= slot, id == slot);
    }
    // At least 1, so that a strip of one slot or none does not divide by zero. With twelve slots,
    // id 3 scrolls to 3/11, about 0.27.
    const int last = std::max(1, static_cast<int>(creatures.size()) - 1);
    scrollView->SetHorizontalPosition(std::clamp(static_cast<float>(id) / static_cast<float>(last), 0.0f, 1.0f));
    progressText->SetText(
        Format("{0} {1}/{2}", Localizator::Translate("NewYear2020.CreatureCount.Popup"), id + 1, creatures.size()));
}
