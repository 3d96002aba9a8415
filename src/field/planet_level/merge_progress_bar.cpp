/*
 * Draws the current planet's level and merges, and pays diamonds for levels not yet paid.
 * UpdateValue is the way in for events and for enabling: it either hides the change of the fill
 * under a flash, or sets the fill at once and starts the glow. Both ways reach SetFill, which
 * settles the payment before it reads the numbers. The subscriptions live in followingPlanet and
 * the glow's fades in glowing, so each group can be ended as a whole.
 */
#include "field/planet_level/merge_progress_bar.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/planet_level/level_progress_tooltip.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/ui_notification.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(MergeProgressBar);

namespace {

constexpr float flashInTime = 0.1f;
constexpr float flashOutTime = 0.5f;
constexpr float badgeGlowTime = 0.6f;
constexpr float barGlowTime = 0.5f;

constexpr float crystalGrowTime = 0.5f;
constexpr float crystalSpacing = 0.5f; // Seconds from one's take-off to the next's.
constexpr float crystalFlightTime = 1.2f;
constexpr float crystalScale = 1.5f;
constexpr float crystalPeakScale = 2.5f;
// However many levels a save has left unpaid, the show stays short.
constexpr int mostCrystals = 20;

// Looked up on each call and not kept, so after a change of planet the callers read the new one.
PlanetLevelDataWrapper& Level() {
    return PlayerData::DataPlanets().GetCurrentPlanet()->PlanetLevelData();
}

} // namespace

void MergeProgressBar::Fields(Binder& b) {
    b("progressFill", progressFill)("progressText", progressText)("levelBadgeText", levelBadgeText);
    b("glow", glow)("badgeGlow", badgeGlow)("glowAnimation", glowAnimation)("notification", notification);
    b("target", target)("tooltip", tooltip)("diamondSound", diamondSound)("crystalPrefab", crystalPrefab);
    b("crystParent", crystParent)("particles", particles).Action("CheckStatus", this, &MergeProgressBar::CheckStatus);
}

void MergeProgressBar::OnStart() {
    PlayerData::DataPlanets().OnPlanetChanged.Add(this, &MergeProgressBar::FollowCurrentPlanet);
    FollowCurrentPlanet();
}

void MergeProgressBar::FollowCurrentPlanet() {
    // Drops the handlers on the previous planet, whose events would otherwise go on redrawing this
    // bar.
    followingPlanet.End();
    Level().ProgresChangeEvent.Add(&followingPlanet, [this] { UpdateValue(); });
    Level().LevelUpEvent.Add(&followingPlanet, [this] { PayLevelReward(); });
    UpdateValue();
}

Vec2 MergeProgressBar::Target() const {
    return Camera::ScreenToWorld(target->ScreenPosition());
}

void MergeProgressBar::CheckStatus() {
    if (Level().IsRewardGotten()) {
        tooltip->Show(*PlayerData::DataPlanets().GetCurrentPlanet());
    } else {
        tooltip->Close();
        Level().GetReward();
    }
}

void MergeProgressBar::UpdateValue() {
    // Comes before the question below, so that the answer reflects the refreshed level.
    Level().Refresh();
    if (Level().IsRewardGotten()) {
        tooltip->Close();
        StopGlowAnimation();
        Flash();
    } else {
        // Has to precede the glow: PayLevelReward, which it calls, switches off the very
        // notification and animation that StartGlowAnimation switches on.
        SetFill();
        StartGlowAnimation();
    }
    levelBadgeText->SetText(std::to_string(Level().GetLevel()));
}

// The fill moves under cover of the flash. A redraw on the way there needs no flash of its own.
void MergeProgressBar::Flash() {
    if (flash.IsActive())
        return;
    // A fade-out left from the last flash would pull against the new fade-in.
    Tween::KillAll(glow);
    flash = Tween::Fade(glow, 1, flashInTime).OnComplete(this, [this] {
        // Cleared so that a redraw during the half second of fading out gets a flash of its own. A
        // redraw in the first 0.1 seconds can be skipped because SetFill reads the level only now.
        flash = {};
        Tween::Fade(glow, 0, flashOutTime);
        SetFill();
    });
}

// The progress and merges are read last, so the bar shows them as they stand after the payment and
// GetReward.
void MergeProgressBar::SetFill() {
    PayLevelReward();
    Level().GetReward();
    progressFill->SetFillAmount(Level().GetProgress());
    progressText->SetText(Format("{0} / {1}", Level().GetMerges(), Level().GetFullTarget()));
}

void MergeProgressBar::StartGlowAnimation() {
    glowAnimation->SetActive(true);
    Tween::Fade(badgeGlow, 1, badgeGlowTime).EndsWith(&glowing);
    Tween::Fade(glowAnimation, 1, barGlowTime).EndsWith(&glowing);
    notification->SetPriority(PriorityNotification::Low);
}

void MergeProgressBar::StopGlowAnimation() {
    // The fades must end before the alphas are zeroed, or they would go on writing over them.
    glowing.End();
    badgeGlow->SetAlpha(0);
    glowAnimation->alpha = 0;
}

// Safe to repeat: SetFill calls it on each redraw and LevelUpEvent calls it too, but a level
// already recorded as paid gives nothing more.
void MergeProgressBar::PayLevelReward() {
    notification->SetPriority(PriorityNotification::Off);
    glowAnimation->SetActive(false);

    // Marked as paid first: whoever hears of the diamonds may redraw the bar.
    const int levels = Level().GetLevel() - Level().GetLastLevel();
    // With level 7 and last level 4, three diamonds are due and 7 is stored. The next call finds 7
    // - 7 = 0 and returns below.
    Level().SetLastLevel(Level().GetLevel());
    if (levels <= 0)
        return;
    PlayerData::DataResources().AddMoney(levels, TypeMoney::Diamond);
    PlayerData::DataResources().AddDiamondsInSafe(levels);

    SoundController::Play2D(diamondSound);
    Scene::Arrange();
    // Only the show is capped, not the payment: 30 levels bring 30 diamonds but 20 crystals.
    for (int index = 0; index < std::min(levels, mostCrystals); ++index)
        FlyCrystal(index);
}

void MergeProgressBar::FlyCrystal(int index) {
    const Vec2 counter = GuiController::Instance()->MainGameWindow().GetDiamondPanelPosition();
    const Ref<Node> crystal = crystalPrefab.Spawn(crystParent);
    crystal->SetSiblingIndex(0);
    crystal->SetScale(0);

    // All crystals grow together in the first 0.5 seconds and then leave in turn: the first at 0.5
    // + 1 * 0.5 = 1 second, the second at 1.5. The twentieth leaves at 10.5 and lands at 11.7.
    const float takeOff = crystalGrowTime + static_cast<float>(index + 1) * crystalSpacing;
    // Half the flight, because it is played there and back: 0.6 seconds of swelling and 0.6 of
    // shrinking fill the 1.2 seconds of the move.
    const Tween swell = Tween::Scale(crystal, crystalPeakScale, crystalFlightTime / 2);
    Tween::Sequence(crystal)
        .Append(Tween::Scale(crystal, crystalScale, crystalGrowTime))
        .Insert(takeOff, swell.Eased(Ease::InOutSine).Loops(2, Loop::Yoyo))
        .Insert(takeOff, Tween::MoveWorld(crystal, counter, crystalFlightTime).Eased(Ease::InOutSine))
        .OnComplete(this, [this, crystal, counter] {
            // All crystals share one emitter, so it is put in place at each landing.
            particles->node->SetWorldPosition(counter);
            particles->Play();
            crystal->Destroy();
        });
}
