// The lessons that guide nothing: they only mark how far the player has come.

#include "engine/scene/binder.h"
#include "tutorial/scenarios/tutorial_scenario.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"

// Buying is part of the first lesson, so this one has nothing left to teach.
class BuyCatScenario final : public TutorialScenario {
public:
    TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::BuyCat; }

    bool TryToActivateTutorialScenario() override {
        Finish();
        return false;
    }
};

// Passes when the current planet has so many creatures: at once, or when the popups have been closed.
class MilestoneScenario : public TutorialScenario {
public:
    void Fields(Binder& b) override { b("creatures", creatures); }

    bool TryToActivateTutorialScenario() final {
        OnPopupsClosed([this] { Check(); });
        Check();
        return false;
    }

private:
    virtual void OnReached() = 0;

    void Check() {
        if (OpenedCreatures() < creatures)
            return;
        Start();
        OnReached();
        Finish();
    }

    int creatures = 0;
};

// Pays for the first upgrade, as its shop appears.
class BuyImprovementScenario final : public MilestoneScenario {
    static constexpr double gift = 3000;

    TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::BuyImprovement; }

    void OnReached() override {
        GiveCoins(gift);
        GuiController::Instance()->GetUsersPathMainMenuButtons()->Refresh();
    }
};

class TravelBetweenRegionScenario final : public MilestoneScenario {
    TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::TravelBetweenRegion; }

    void OnReached() override { GuiController::Instance()->SetBlockOfMainCanvas(false, true); }
};

REGISTER_COMPONENT(BuyCatScenario);
REGISTER_COMPONENT(BuyImprovementScenario);
REGISTER_COMPONENT(TravelBetweenRegionScenario);
