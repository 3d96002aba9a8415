/*
 * Plays a chest that falls, springs open and shows its creatures one by one, while the controller
 * still holds the real chest. Initializing copies the ids to show, and the end of AnimChest leads
 * through FinishChestAnim to Reveal. A first press hurries the show to its end and a later one
 * closes. Close then has the controller place the creatures.
 */
#include "store/chests/creature_chest_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "store/chests/creature_chest_controller.h"
#include "store/rewards/creature_prize.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(CreatureItemInChestPopup);
REGISTER_POPUP(CreatureChestPopup, "chests/creature_chest");

namespace {

// The beat of the whole show.
constexpr float stepSeconds = 0.2f;

} // namespace

void CreatureItemInChestPopup::Fields(Binder& b) {
    b("creatureIconImage", creatureIconImage)("creatureNameText", creatureNameText);
    b("glowObject", glowObject)("iconBest", iconBest);
}

void CreatureItemInChestPopup::ViewItem(Sprite icon, std::string nameText, bool isBest) {
    constexpr float popSeconds = stepSeconds / 2;
    creatureIconImage->SetSprite(std::move(icon));
    creatureNameText->SetText(std::move(nameText));
    Tween::Scale(creatureIconImage->node, 1.5f, popSeconds).Loops(2, Loop::Yoyo);
    Tween::Fade(creatureNameText, 1, popSeconds).Delay(stepSeconds);
    if (!isBest)
        return;
    Tween::Scale(glowObject, 1, popSeconds).Delay(stepSeconds);
    Tween::Scale(iconBest, 1, popSeconds).Delay(stepSeconds);
}

void CreatureChestPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("chestTransform", chestTransform)("chestTop", chestTop)("chestInside", chestInside)("chestGlow", chestGlow);
    b("creatures", creatures)("textClose", textClose).Action("OnSkip", this, &CreatureChestPopup::OnSkip);
}

void CreatureChestPopup::Open() {
    CreaturePrize::Present([] { return PopupSystem::Instance().OpenPopup<CreatureChestPopup>(); });
}

void CreatureChestPopup::Initializing() {
    // Needs a controller, and its chest has to be filled before the popup opens; if none waits,
    // the list is empty and no creature is shown.
    creaturesId = CreatureChestController::Instance()->GetCreaturesExperiment();
    std::ranges::sort(creaturesId);
    // One id to a slot: with 12 ids and 10 slots the lowest 10 are shown, and the controller still
    // places all 12, since only this copy is cut.
    creaturesId.resize(std::min(creaturesId.size(), creatures.size()));
}

// It falls stretched, lands squashed, and springs open.
void CreatureChestPopup::AnimChest() {
    constexpr Vec2 stretched{0.8f, 1.2f};
    constexpr Vec2 squashed{1.2f, 0.8f};
    constexpr float dropHeight = 1200;
    constexpr float hopHeight = 50;

    // Read before the chest is moved, since the fall ends at this place and FinishChestAnim puts
    // the chest back there.
    startLocalPosition = chestTransform->AnchoredPosition();
    chestTransform->SetAnchoredPosition({startLocalPosition.x, dropHeight});
    chestTransform->SetScale(stretched);
    // Four steps of 0.2 seconds: wait, fall, squash and spring. The hop is joined to the last step
    // and fits it, as its two loops take 0.1 seconds each.
    Tween::Sequence(chestTransform)
        .AppendInterval(stepSeconds)
        .Append(Tween::MoveAnchored(chestTransform, startLocalPosition, stepSeconds).Eased(Ease::InQuad))
        .Append(Tween::Scale(chestTransform, squashed, stepSeconds))
        .Append(Tween::Scale(chestTransform, 1, stepSeconds).Eased(Ease::OutBack))
        .Join(Tween::MoveAnchoredY(chestTransform, startLocalPosition.y + hopHeight, stepSeconds / 2)
                  .Loops(2, Loop::Yoyo))
        .OnComplete(this, &CreatureChestPopup::FinishChestAnim);
}

void CreatureChestPopup::FinishChestAnim() {
    // Both the end of the sequence and CheckSkip come here, and a second pass would start another
    // Reveal over the same slots.
    if (std::exchange(isRevealing, true))
        return;
    // A press can come in mid-fall; a sequence left running would move the chest away from the
    // place set next.
    Tween::KillAll(chestTransform);
    chestTransform->SetAnchoredPosition(startLocalPosition);
    chestTransform->SetScale(1);
    chestTop->SetActive(false);
    chestInside->SetActive(true);
    chestGlow->SetActive(true);
    SoundController::Play2D("box_open");
    StartRoutine(Reveal());
}

Routine CreatureChestPopup::Reveal() {
    for (size_t index = 0; index < creaturesId.size(); ++index) {
        CheckViewCreature(index);
        // Once the flag is up the rest come out together, without sound or wait: a press after the
        // third of 10 shows the other seven at once.
        if (isEndAnim)
            continue;
        SoundController::Play2D("creature_tap");
        // The button is ready to take them as the last one comes.
        if (index + 2 >= creaturesId.size())
            CheckSkip();
        co_await RealSeconds(stepSeconds);
    }
}

void CreatureChestPopup::CheckSkip() {
    textClose->SetKey("StartCollectedPopup.Take");
    // Raised before FinishChestAnim, so a press during the fall starts a Reveal that shows
    // everything in one go. When Reveal itself calls this, FinishChestAnim has already run and
    // returns at once.
    isEndAnim = true;
    FinishChestAnim();
}

void CreatureChestPopup::CheckViewCreature(size_t index) {
    constexpr int bestCreatures = 4;
    const int id = creaturesId[index];
    const int opened = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().GetNumberOpenedCreatures();
    const RewardItem line = CreaturePrize::Line(id);
    // With 12 creatures opened, ids from 8 up are marked as best. Ids 0 and 1 are left out, or a
    // player with few creatures would see the mark on all of them.
    creatures[index]->ViewItem(line.RewardSprite, line.CountText, id > 1 && id >= opened - bestCreatures);
}

void CreatureChestPopup::OnSkip() {
    if (isEndAnim)
        Close();
    else
        CheckSkip();
}

void CreatureChestPopup::Close() {
    if (IsClosing())
        return;
    BasePopup::Close();
    // The creatures are placed only once the base class has really begun to close. The controller
    // is tested as well, as there is none without a main screen.
    if (const Ref<CreatureChestController> controller = CreatureChestController::Instance(); controller && IsClosing())
        controller->OpenChest();
}
