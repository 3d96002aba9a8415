/*
 * Waits for a mission popup, listens for its launch, then flies the hand to a spot on it, lets it
 * tap for a while and sends it off. Control passes from one step to the next through callbacks:
 * WatchMissionPopup, Begin, Drum, Leave and at last Finish. If the popup closes or raises NoEvent
 * on the way, CutShort hides the hand and finishes at once.
 */
#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "space/missions/mission_popup.h"
#include "tutorial/scenarios/tutorial_scenario.h"
#include "tutorial/tutorial_hand.h"
#include "ui/popups/popup_system.h"

// Drums on the asteroids' sky for a moment when the first mission has been launched. It blocks nothing, and ends by
// itself.
class AsteroidMinigameScenario final : public TutorialScenario {
public:
    void Fields(Binder& b) override { b("offset", offset); }

    TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::AsteroidMinigame; }

    bool TryToActivateTutorialScenario() override {
        if (PlayerData::DataProgress().HasStartedFistMission())
            Finish();
        else
            OnPopupsChanged([this] { WatchMissionPopup(); });
        // False in both cases: the scenario only starts to listen here, and Start waits for the
        // launch.
        return false;
    }

private:
    static constexpr float flightTime = 1;
    static constexpr int presses = 15;
    static constexpr float pressingSpeed = 5;

    void WatchMissionPopup() {
        const Ref<MissionPopup> popup = PopupSystem::Instance().GetActivePopup<MissionPopup>();
        // The popups can change many times while the same one stays open. Without this test each
        // change would subscribe Begin again, and one launch would run it more than once.
        if (!popup || popup.Get() == missionPopup.Get())
            return;
        missionPopup = popup;
        popup->MissionStartedEvent.Add(&stage, [this] { Begin(); });
    }

    void Begin() {
        Start();
        // Added only after the launch, so a popup that is closed without one does not finish the
        // scenario, and the next popup is watched in its turn.
        missionPopup->NoEvent.Add(&stage, [this] { CutShort(); });
        missionPopup->ClosedEvent.Add(&stage, [this] { CutShort(); });

        // Worked out once in window pixels, with the offset scaled up from canvas units. The hand
        // keeps to this point even if the popup moves.
        const Vec2 spot = missionPopup->node->ScreenRect().Center() + offset * Display::PixelsPerCanvasUnit();
        Hand().ShowAt(TutorialHand::GetFarPosition());
        Hand().Move([spot] { return spot; }, flightTime, {this, &AsteroidMinigameScenario::Drum});
    }

    void Drum() { Hand().Clicking(presses, pressingSpeed, {this, &AsteroidMinigameScenario::Leave}); }
    void Leave() {
        // Finish waits until the hand has flown off, while CutShort does not.
        Hand().Leave(flightTime, {&stage, [this] { Finish(); }});
    }

    void CutShort() {
        Hand().Hide();
        Finish();
    }

    Vec2 offset{0}; // Of the spot from the popup's middle.
    Ref<BasePopup> missionPopup;
};

REGISTER_COMPONENT(AsteroidMinigameScenario);
