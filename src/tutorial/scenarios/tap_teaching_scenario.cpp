#include "engine/scene/binder.h"
#include "field/creatures/cat.h"
#include "field/creatures/cat_money_generator_logic.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "tutorial/field_view.h"
#include "tutorial/scenarios/tutorial_scenario.h"
#include "tutorial/tutorial_hand.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_menu_buttons_controller.h"

// Teaches that taps pay, when the player has run out of coins or has closed a popup. The hand taps on the best creature
// until the player gets the critical tap that the coin logic holds ready for this lesson.
class TapTeachingScenario final : public TutorialScenario {
public:
    TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::TapTeaching; }

    bool TryToActivateTutorialScenario() override {
        QuickBuyButton::ButtonDeactivated.Add(&stage, [this] { Check(); });
        OnPopupsClosed([this] { Check(); });
        return false;
    }

private:
    static constexpr int creaturesNeeded = 5;
    static constexpr double gift = 500;
    static constexpr float leaveTime = 0.6f;

    static void BlockMenus(bool value) {
        GuiController::Instance()->SetBlockOfMainCanvas(value, true);
        GuiController::Instance()->MainMenuButtonsController().SetRaycastButtonsContainer(!value);
    }

    void Check() {
        PlanetProgressDataWrapper& home = PlayerData::DataPlanets().GetPlanetByIndex(0)->PlanetProgressData();
        if (home.GetNumberOpenedCreatures() < creaturesNeeded || !FieldView::IsClear() || !FieldView::BestCreature())
            return;
        Start();
        if (PlayerData::DataProgress().GetCountX25() > 0) {
            Finish();
            return;
        }
        BlockMenus(true);
        CatMoneyGeneratorLogic::Onx25TutorialClickGet.Add(&stage, [this] { Complete(); });
        // A change of region blocks the whole screen, and leaves it to a running lesson to lift that.
        GuiController::Instance()->EndChangeRegionEvent.Add(&stage, [this] { Complete(); });
        creature = FieldView::BestCreature();
        Hand().TapOn([this] { return Spot(); }, {&stage, [this] { OnPopupsChanged([this] { Complete(); }); }});
        Routines::Start(&stage, KeepACreatureInHand());
    }

    Vec2 Spot() const { return TutorialHand::SpotOf(creature->node)(); }

    // A tap may merge the creature away, and the last one on the field may leave for another region.
    Routine KeepACreatureInHand() {
        while (true) {
            co_await Until([this] { return !creature->GetSavesCreatureItem() && FieldView::IsClear(); });
            const Ref<Cat> next = FieldView::BestCreature();
            if (!next)
                break;
            creature = next;
        }
        Complete();
    }

    void Complete() {
        Hand().Leave(leaveTime);
        BlockMenus(false);
        GiveCoins(gift);
        Finish();
    }

    Ref<Cat> creature;
};

REGISTER_COMPONENT(TapTeachingScenario);
