#include "engine/scene/binder.h"
#include "field/boxes/store_boxes_controller.h"
#include "field/capsules/indicator_progress.h"
#include "field/creatures/cat_controller.h"
#include "field/geometry/cats_life_zone.h"
#include "field/loop/game_controller.h"
#include "tutorial/field_view.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "tutorial/scenarios/tutorial_scenario.h"
#include "tutorial/tutorial_hand.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/main_menu_buttons_controller.h"

// The first lesson. With the game's clock stopped, the player buys a second creature, opens its box and drags it onto
// the first. It ends when the popup that presents their child has been closed.
class MergeScenario final : public TutorialScenario {
public:
    TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::Merge; }

    bool TryToActivateTutorialScenario() override {
        // A player who knows the second creature has merged before, and may have no coins for the lesson.
        if (OpenedCreatures() > 1) {
            Finish();
            return false;
        }
        GameController& game = *GameController::Instance();
        game.CreateCat(0, CatsLifeZone::GetRandomPosition3D(EntityOrder::Cat), false, false);
        game.StoreBoxesController()->StoreBoxAddedEvent.Once(&stage, [](Ref<Node> box) { PointAtBox(box); });
        game.StoreBoxesController()->StoreBoxOpenedEvent.Once(&stage, [this] { ShowHowToMerge(); });
        game.SetPauseGame(true);

        GuiController& gui = *GuiController::Instance();
        gui.SetBlockOfMainCanvas(true, true);
        gui.MainGameWindow().GetCapsuleProgress()->SetActive(false);
        Hand().TapOn(
            TutorialHand::SpotOfWidget(gui.MainMenuButtonsController().GetMainMenuButtons().GetQuickBuyButton()->node));
        return true;
    }

private:
    static constexpr double gift = 10000;
    // Should the popup fail to come, the player must not be left in a game that is stopped and does not save.
    static constexpr float longestWaitForPopup = 3;

    static void PointAtBox(Ref<Node> box) {
        const TutorialHand::Spot spot = TutorialHand::SpotOf(box);
        Hand().ShowAt(spot());
        Hand().Sliding(spot, spot);
    }

    void ShowHowToMerge() {
        Hand().Hide();
        OnPopupsClosed([this] { Complete(); });
        CatController::CatsMergedEvent.Once(&stage, [this] {
            Tween::Call(&stage, longestWaitForPopup, [this] {
                if (!FieldView::IsPopupOpen())
                    Complete();
            });
        });

        CatController& cats = *GameController::Instance()->GetCatController();
        const std::vector<Ref<Cat>> pair = cats.GetAllActiveCats();
        if (pair.size() < 2)
            return;
        const TutorialHand::Spot source = TutorialHand::SpotOf(pair[1]->node);
        Hand().ShowAt(source());
        Hand().CreateExampleCat(*pair[1]);
        Hand().Sliding(source, TutorialHand::SpotOf(pair[0]->node));
        pair[1]->SwitchToExampleCat(true);
        Cat::MergeStartStaticEvent.Once(&stage, [] { Hand().Hide(); });
    }

    void Complete() {
        Hand().Hide();
        GameController::Instance()->SetPauseGame(false);
        GuiController::Instance()->MainGameWindow().GetCapsuleProgress()->SetActive(true);
        GuiController::Instance()->SetBlockOfMainCanvas(false, true);
        GiveCoins(gift);
        Finish();
        NarrativeTutorialController::Instance()->ShowStep(NarrativeStep::FirstMerge);
    }
};

REGISTER_COMPONENT(MergeScenario);
