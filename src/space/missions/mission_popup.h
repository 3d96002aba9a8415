/*
 * Declares a popup that holds scene parts and no mission state: what flies, until when and what it
 * brings is asked of Missions. Fields binds the parts, Initializing picks the first panel, and
 * later changes come from button actions and card events.
 */
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/layout.h"
#include "space/missions/missions.h"
#include "ui/popups/base_popup.h"
#include "ui/sound/sound_name.h"

class AsteroidMinigameManager;
class Image;
class LaunchSite;
class MissionElement;
class MissionRewards;
class Text;

// The rocket station, over the whole screen: choosing a mission, watching it fly and taking what it has brought.
class MissionPopup : public BasePopup {
public:
    void Fields(Binder& b) override;
    void Close() override;

    void OnViewListMissions(bool isView);
    void Skip30Minutes();
    void TakeRewards();

    // Raised once Missions::Start has accepted the offer and the take-off is under way, never for
    // a refused press.
    Event<> MissionStartedEvent;

private:
    // Flight is entered through ShowFlight, which first gives the card a timer.
    enum class Panel { NoMission, List, Flight, Finish };

    struct RocketStateSprites {
        Sprite FlyState;
        Sprite IdleState; // Without a flame: in flight it gets moving ones.
    };

    void Initializing() override;

    void ShowPanel(Panel panel);
    void GenerateMissions();
    void MissionStarted(const MissionOffer& offer);
    void ShowFlight();
    void ShowFinish();
    void PresentRewards(const MissionHaul& haul);
    const RocketStateSprites& SpritesOf(MissionType type) const;

    Ref<LaunchSite> launchSite;
    Ref<Image> rocketImage;
    RocketStateSprites simpleRocketSprites;
    RocketStateSprites rareRocketSprites;
    Ref<Node> tutorialMessage;
    SoundName missionStartedSound;
    SoundName missionComplitedSound;

    Ref<Node> noActiveMissionPanel;
    Ref<Node> listOfMissionsWindow;
    Ref<Node> parentForMissionList;
    // Spawned once per offer. The cards are destroyed and made anew by GenerateMissions.
    Layout missionPrefab;

    Ref<Node> activeMissionPanel;
    // The one card that stays, refilled for each flight.
    Ref<MissionElement> activeMission;
    Ref<AsteroidMinigameManager> asteroidMinigame;
    Ref<Node> videoOffer;

    Ref<Node> finishPanel;
    Ref<Image> finishIcon;
    Ref<Text> finishNameMission;
    Ref<MissionRewards> missionRewards;
};
