/*
 * Runs the rocket station as a screen with four panels. On opening, the mission timer decides the
 * panel: none means home, a finished one means rewards, a running one means flight. From there a
 * pressed card starts a mission, the flight card's event brings the finish, and taking the rewards
 * leads back home once the reward popup closes. Missions keeps the state and pays; this code shows
 * it, and panel changes go through ShowPanel so that scenery, asteroid game and top bar stay in
 * step.
 */
#include "space/missions/mission_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "player_data/clock/timer_object.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "space/minigames/asteroids/asteroid_minigame_manager.h"
#include "space/missions/launch_site.h"
#include "space/missions/mission_element.h"
#include "space/missions/mission_rewards.h"
#include "store/ads/rewarded_video.h"
#include "store/rewards/creature_prize.h"
#include "store/rewards/take_rewards_popup.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/top_panel_info.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(MissionPopup, "missions/mission_popup");

namespace {

constexpr double secondsSkippedByVideo = 30 * 60;

// The pictures of the first race ship with the game; those of the others are in their planet's bundle.
bool NeedsPlanetPictures(int idPlanet) {
    return PlayerData::DataPlanets().GetPlanet(idPlanet)->PlanetProgressData().ActualRace() != TypeRace::Simple;
}

} // namespace

void MissionPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("launchSite", launchSite)("rocketImage", rocketImage)("tutorialMessage", tutorialMessage);
    b("simpleFly", simpleRocketSprites.FlyState)("simpleIdle", simpleRocketSprites.IdleState);
    b("rareFly", rareRocketSprites.FlyState)("rareIdle", rareRocketSprites.IdleState);
    b("missionStartedSound", missionStartedSound)("missionComplitedSound", missionComplitedSound);
    b("noActiveMissionPanel", noActiveMissionPanel)("listOfMissionsWindow", listOfMissionsWindow);
    b("parentForMissionList", parentForMissionList)("missionPrefab", missionPrefab);
    b("activeMissionPanel", activeMissionPanel)("activeMission", activeMission);
    b("asteroidMinigame", asteroidMinigame)("videoOffer", videoOffer);
    b("finishPanel", finishPanel)("finishIcon", finishIcon)("finishNameMission", finishNameMission);
    b("missionRewards", missionRewards);
    b.Action("OnViewListMissions", this, &MissionPopup::OnViewListMissions);
    b.Action("Skip30Minutes", this, &MissionPopup::Skip30Minutes);
    b.Action("TakeRewards", this, &MissionPopup::TakeRewards);
}

void MissionPopup::Initializing() {
    activeMission->MissionIsComplitedEvent.Add(this, &MissionPopup::ShowFinish);
    GenerateMissions();

    const std::shared_ptr<TimerObject> timer = Missions::Timer();
    rocketImage->SetSprite(SpritesOf(timer ? Missions::Current().MissionType : MissionType::SimpleMission).IdleState);
    // With no timer, a player who has never flown lands straight in the list of missions, and
    // others on the panel before it.
    if (!timer)
        OnViewListMissions(!PlayerData::DataProgress().HasStartedFistMission());
    else if (timer->IsDone())
        ShowFinish();
    else
        ShowFlight();

    if (const Ref<NarrativeTutorialController> narrator = NarrativeTutorialController::Instance())
        narrator->ShowStep(NarrativeStep::MissionLaunch);
}

void MissionPopup::Close() {
    // The asteroid game is left and the space canvas brought back only if the popup is not closing
    // already.
    if (!IsClosing()) {
        GuiController::Instance()->EnableSpaceCanvas();
        asteroidMinigame->ExitWithActiveMission();
    }
    BasePopup::Close();
}

void MissionPopup::OnViewListMissions(bool isView) {
    ShowPanel(isView ? Panel::List : Panel::NoMission);
}

// Sets everything that depends on the panel, whatever was shown before, so callers need not undo
// the previous one. Home means NoMission or List: the rocket stands on its pad and the asteroid
// game is stopped.
void MissionPopup::ShowPanel(Panel panel) {
    const bool isAtHome = panel == Panel::NoMission || panel == Panel::List;
    if (panel == Panel::Flight)
        asteroidMinigame->StartGame();
    else
        asteroidMinigame->StopGame();
    if (isAtHome)
        launchSite->ShowOnPad();
    else
        launchSite->ShowInFlight();

    launchSite->SetActive(panel != Panel::Finish);
    noActiveMissionPanel->SetActive(panel == Panel::NoMission);
    listOfMissionsWindow->SetActive(panel == Panel::List);
    activeMissionPanel->SetActive(panel == Panel::Flight);
    finishPanel->SetActive(panel == Panel::Finish);
    // The flag is set when the first rewards are taken, not when the first rocket lands. The
    // Finish panel therefore has to be excluded separately.
    tutorialMessage->SetActive(panel != Panel::Finish && !PlayerData::DataProgress().HasFinishedMission());
    GuiController::Instance()->GetTopPanel().SetAsMain(isAtHome, false);
}

void MissionPopup::GenerateMissions() {
    parentForMissionList->DestroyChildren();
    for (const MissionOffer& offer : Missions::Offers()) {
        const Ref<MissionElement> card = missionPrefab.Spawn<MissionElement>(parentForMissionList);
        card->ShowOffer(offer, SpritesOf(offer.Type).FlyState);
        // The offer is captured by value because the list it comes from is a temporary that is
        // gone after the loop, while the card may be pressed much later.
        card->MissionIsStartedEvent.Add(this, [this, offer] { MissionStarted(offer); });
    }
}

void MissionPopup::MissionStarted(const MissionOffer& offer) {
    // Start also refuses while an earlier mission has its timer, so a second press changes
    // nothing. The closing check comes first, or a press during the fade would start a mission.
    if (IsClosing() || !Missions::Start(offer))
        return;
    rocketImage->SetSprite(SpritesOf(offer.Type).IdleState);
    // Has to come before TakeOff. It poses the scenery in flight, which ends any take-off, so in
    // the other order the animation would be cut at once.
    ShowFlight();
    launchSite->TakeOff();
    SoundController::Play2D(missionStartedSound);
    MissionStartedEvent.Raise();
}

void MissionPopup::ShowFlight() {
    const MissionData& mission = Missions::Current();
    activeMission->ShowFlight(mission, Missions::Timer(), SpritesOf(mission.MissionType).FlyState);
    // The first flight is there to teach the asteroids, so no video cuts it short.
    videoOffer->SetActive(PlayerData::DataProgress().HasFinishedMission() &&
                          !MonetizationRebalanceHelper::IsExperimentActive());
    ShowPanel(Panel::Flight);
}

void MissionPopup::Skip30Minutes() {
    // The callback uses nothing of the popup, so the time comes off even if the station has closed
    // meanwhile. With 20 minutes left, the end moves 10 minutes into the past, and an open flight
    // card notices at its next fixed step.
    RewardedVideo::Play(TypeAdWarning::Mission, {Application(), [] { Missions::Shorten(secondsSkippedByVideo); }});
}

void MissionPopup::ShowFinish() {
    const MissionData& mission = Missions::Current();
    finishNameMission->SetKey(MissionNameKey(mission.MissionType));
    finishIcon->SetSprite(SpritesOf(mission.MissionType).FlyState);
    missionRewards->Show(mission.MissionRewards);
    SoundController::Play2D(missionComplitedSound);
    // A mission that ends while the popup fades out must leave the top bar alone.
    if (!IsClosing())
        ShowPanel(Panel::Finish);
}

void MissionPopup::TakeRewards() {
    // Read before Missions::TakeRewards sets this very flag. Read afterwards, it would be false
    // every time and the cards would not be renewed.
    const bool wasFirstMission = !PlayerData::DataProgress().HasFinishedMission();
    const std::optional<MissionHaul> haul = Missions::TakeRewards();
    // Empty when the mission still flies or its rewards are already taken, as on a second press.
    if (!haul)
        return;
    // The cards may date from before the first start, when there was a single short offer. Now the
    // regular ones take its place.
    if (wasFirstMission)
        GenerateMissions();
    PresentRewards(*haul);
}

void MissionPopup::PresentRewards(const MissionHaul& haul) {
    // The player may have left the station by the time the creature's picture has loaded.
    const auto open = [haul, station = Ref<MissionPopup>(this)]() -> Ref<BasePopup> {
        // Everything here has been paid already, and the lines only show it. The haul is captured
        // by value since this may run after TakeRewards has returned.
        std::vector<RewardItem> lines = haul.Money;
        if (haul.Creature)
            lines.push_back(CreaturePrize::Line(haul.Creature->IdCreature, haul.Creature->IdPlanet));
        const Ref<TakeRewardsPopup> popup = TakeRewardsPopup::Open(std::move(lines));
        if (station) {
            station->finishPanel->SetActive(false);
            // The station goes home only when the reward popup closes. Until then the finish panel
            // is hidden and no other panel is opened.
            popup->ClosedEvent.Add(station.Get(), [station] { station->OnViewListMissions(false); });
        }
        return popup;
    };
    if (haul.Creature && NeedsPlanetPictures(haul.Creature->IdPlanet))
        CreaturePrize::Present(open, haul.Creature->IdPlanet);
    else
        open();
}

const MissionPopup::RocketStateSprites& MissionPopup::SpritesOf(MissionType type) const {
    return type == MissionType::RareMission ? rareRocketSprites : simpleRocketSprites;
}
