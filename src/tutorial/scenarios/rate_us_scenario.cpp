/*
 * Runs the rating lesson. With enough creatures at the start it asks at once and counts as begun.
 * Otherwise it waits on the stage for the popups to close, then for a merge, and only then raises
 * the started event. Closing the rating popup unblocks the canvas and finishes the lesson.
 */
#include "engine/scene/binder.h"
#include "field/creatures/cat_controller.h"
#include "tutorial/field_view.h"
#include "tutorial/scenarios/tutorial_scenario.h"
#include "ui/dialogs/rate_us_popups.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"

// Asks for a rating after the first merge that follows the third creature's discovery. Any answer will do.
class RateUsScenario final : public TutorialScenario {
public:
    TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::RateUs; }

    bool TryToActivateTutorialScenario() override {
        if (OpenedCreatures() >= creaturesNeeded) {
            Ask();
            return true;
        }
        OnPopupsClosed([this] {
            if (OpenedCreatures() >= creaturesNeeded)
                WaitForMerge();
        });
        return false;
    }

private:
    static constexpr int creaturesNeeded = 3;

    void WaitForMerge() {
        // Drops the popup listener that led here, so closing further popups cannot add a second
        // merge listener.
        stage.End();
        CatController::CatsMergedEvent.Add(&stage, [this] {
            // A merge under an open popup is passed over; the listener stays for the next.
            if (FieldView::IsPopupOpen())
                return;
            Start();
            Ask();
        });
    }

    void Ask() {
        GuiController::Instance()->SetBlockOfMainCanvas(true, false);
        PopupSystem::Instance().OpenPopup<RateUsRatePopup>()->ClosedEvent.Add(&stage, [this] {
            GuiController::Instance()->SetBlockOfMainCanvas(false, true);
            Finish();
        });
    }
};

REGISTER_COMPONENT(RateUsScenario);
