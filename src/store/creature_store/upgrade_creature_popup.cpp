/*
 * Shows a creature beside its next stage, plays a video and then replaces the one with the other
 * on the field. SetCreature has to come first, as the later steps read the record it stores.
 * ShowVA starts the video, Upgrade changes the field's data and the creature on it, and ShowResult
 * plays the change inside the popup.
 */
#include "store/creature_store/upgrade_creature_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/creatures/cat.h"
#include "field/geometry/cats_life_zone.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/rewards/creature_prize.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(UpgradeCreaturePopup, "creature_store/upgrade_creature");

namespace {

void ShowCreature(int id, Image& picture, Text& name) {
    const RewardItem line = CreaturePrize::Line(id);
    picture.SetSprite(line.RewardSprite);
    name.SetText(line.CountText);
}

} // namespace

void UpgradeCreaturePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("currentCreature", currentCreature)("currentCreatureName", currentCreatureName);
    b("upgradedCreature", upgradedCreature)("upgradedCreatureName", upgradedCreatureName);
    b("mainRegion", mainRegion)("rewardRegion", rewardRegion);
    b("rewardGlow", rewardGlow)("rewardImage", rewardImage)("rewardName", rewardName);
    b.Action("ShowVA", this, &UpgradeCreaturePopup::ShowVA);
}

void UpgradeCreaturePopup::SetCreature(Ref<Cat> offered) {
    creature = offered;
    // Held as a shared pointer, so the record can still be read after Upgrade has removed it from
    // the field.
    record = creature->GetSavesCreatureItem();
    ShowCreature(record->Id, *currentCreature, *currentCreatureName);
    ShowCreature(record->Id + 1, *upgradedCreature, *upgradedCreatureName);
}

void UpgradeCreaturePopup::ShowVA() {
    if (IsClosing() || !finished)
        return;
    // If the video does not start, Play returns false and finished stays true, so the popup can
    // still be closed or the video tried again. Otherwise the second handler sets it back.
    finished = !RewardedVideo::Play(TypeAdWarning::UpgradeNewCreature, {this, &UpgradeCreaturePopup::Upgrade},
                                    {this, [this] { finished = true; }});
}

void UpgradeCreaturePopup::Close() {
    if (finished)
        BasePopup::Close();
}

void UpgradeCreaturePopup::Upgrade() {
    const int next = record->Id + 1;
    PlanetResourceDataWrapper& field = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetResourceData();
    field.RemoveCreature(record);

    // The creature must still exist, still carry the same record and not be in the middle of a
    // merge. A pooled object may by now stand for another creature, which must not be changed.
    if (creature && creature->GetSavesCreatureItem() == record && !creature->IsMergingCat()) {
        // The last creature of the chain appears in the centre of the zone, any other where the
        // old one stood.
        const Vec2 point =
            CreaturesDB::IsLastCreature(next) ? CatsLifeZone::GetCenterOfZone() : creature->GetPosition();
        const auto upgraded =
            std::make_shared<CreatureItem>(next, CreaturesDB::GetCreatureInfo(next).IdRegion,
                                           CatsLifeZone::GetPosition3D(point, EntityOrder::Cat), true, false);
        field.AddNewCreature(upgraded);
        creature->BecomeNewCreature(upgraded, true, false);
    } else {
        // The field played on during the video and has taken the creature away, but the prize is still owed.
        creature = CreaturePrize::Give(next);
    }
    // The effect waits until the popup no longer covers the field. By then the creature may have
    // lost its record, for instance in a merge, so that is tested again.
    ClosedEvent.Add(creature, [upgraded = creature] {
        if (upgraded->GetSavesCreatureItem())
            upgraded->SetRewardEffect();
    });
    ShowResult();
}

// The old creature shrinks away, and the new one grows in its place.
void UpgradeCreaturePopup::ShowResult() {
    mainRegion->SetActive(false);
    rewardRegion->SetActive(true);
    // The record still has the old id, because Upgrade made a new record instead of changing this
    // one. So Id is the creature before and Id + 1 the one after.
    ShowCreature(record->Id, *rewardImage, *rewardName);
    const auto change = [this] {
        ShowCreature(record->Id + 1, *rewardImage, *rewardName);
        SoundController::Play2D("new_creature");
    };
    // The picture is swapped when its scale has reached 0, so the switch itself is not seen. The
    // glow starts together with the new creature's growth and takes a little longer, 1.2 seconds
    // against 0.8.
    Tween::Sequence(this)
        .AppendInterval(0.3f)
        .Append(Tween::Scale(rewardImage->node, 0, 0.6f).Eased(Ease::InBack))
        .AppendCall(this, change)
        .Append(Tween::Scale(rewardImage->node, 1, 0.8f).Eased(Ease::OutBack))
        .Join(Tween::Scale(rewardGlow, 1, 1.2f));
}
