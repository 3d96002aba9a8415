#include "tutorial/narrative_tutorial_controller.h"

#include "engine/core/names.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/experiments_system.h"
#include "experiments/roulette/transfer_roulette_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "space/map/space_map.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(NarrativeTutorialController);

namespace {

constexpr float riseHeight = 400;
constexpr float riseTime = 0.8f;
constexpr float bubbleTime = 0.6f;

constexpr float dimAlpha = 0.6f;
constexpr float dimTime = 0.6f;
constexpr int wheelOrder = 1;
constexpr int wheelOrderInSpotlight = 201;

// How far, in world units, what lies on the field keeps above his words aside.
constexpr float wordsGap = 0.05f;

} // namespace

void NarrativeTutorialController::Fields(Binder& b) {
    b("tutorialCanvas", tutorialCanvas)("tutorialContainer", tutorialContainer)("fadeImage", fadeImage);
    b("character", character)("calm", calm)("happy", happy)("surprised", surprised);
    b("bubbleTransform", bubbleTransform)("messageText", messageText);
    b("tapPrompt", tapPrompt)("tutorialFinger", tutorialFinger);
    b("backdrop", backdrop)("stage", stage)("asideShade", asideShade)("asideDrop", asideDrop);
    b("asidePromptAt", asidePromptAt);
    b.Action("OnClick", this, &NarrativeTutorialController::OnClick);
}

void NarrativeTutorialController::OnBound() {
    stageHome = stage->AnchoredPosition();
    promptHome = tapPrompt->AnchoredPosition();
}

void NarrativeTutorialController::ShowStep(NarrativeStep step, Callback<> callback, Callback<> finishCallback,
                                           float delay) {
    if (!IsDue(step))
        return;
    SetWheelInSpotlight(false);
    tutorialCanvas->SetSpace(Canvas::Space::Overlay);
    tutorialCanvas->sorting.layer = SortingLayer();
    Speak(step, "Tutorial.Narrative." + EnumName(step), std::move(finishCallback), delay);
    callback();
    if (step == NarrativeStep::ChestTutorial)
        GuiController::Instance()->GetUsersPathMainMenuButtons()->Refresh();
}

void NarrativeTutorialController::ShowRouletteMessage(NarrativeStep step, Callback<> callback,
                                                      Callback<> finishCallback, float delay) {
    if (!IsDue(step)) {
        TransferRouletteHelper::HadOpen();
        return;
    }
    // The wheel's button is in the camera's space, and can only be lifted over what is there too.
    tutorialCanvas->SetSpace(Canvas::Space::Camera);
    tutorialCanvas->sorting.layer = SortingLayer("Interface");
    SetWheelInSpotlight(true);
    Tween::Call(this, delay, &TransferRouletteHelper::HadOpen).Unscaled();
    Speak(step, "Tutorial.Narrative.WheelOfFortuneExp", std::move(finishCallback), delay);
    callback();
    WatchForEndOfWheelIntroduction();
}

void NarrativeTutorialController::OnClick() {
    if (shown)
        Leave();
}

void NarrativeTutorialController::Leave() {
    message.End();
    isActive = false;
    tutorialContainer->SetActive(false);
    tutorialFinger->SetActive(true);
    SetWheelInSpotlight(false);
}

bool NarrativeTutorialController::IsDue(NarrativeStep step) {
    return !ExperimentsSystem::IsUserFromV19() &&
           !PlayerData::DataProgress().HasSeenNarrativeStep(static_cast<int>(step));
}

void NarrativeTutorialController::Speak(NarrativeStep step, std::string textKey, Callback<> finishCallback,
                                        float delay) {
    PlayerData::DataProgress().SetNarrativeStepSeen(static_cast<int>(step));
    message.End();
    isActive = true;
    shown = false;

    messageText->SetKey(std::move(textKey));
    character->SetSprite(FaceFor(step));
    tutorialFinger->SetActive(false);
    tapPrompt->SetActive(false);
    Place(step);
    Enter();

    Tween::Call(&message, delay, [this] {
        shown = true;
        tapPrompt->SetActive(true);
    }).Unscaled();
    // This one is owed even when another message has taken over.
    Tween::Sequence(this).AppendInterval(delay).Unscaled().OnComplete(std::move(finishCallback));
}

void NarrativeTutorialController::Enter() {
    tutorialContainer->SetActive(true);
    character->node->SetAnchoredPosition({character->node->AnchoredPosition().x, -riseHeight});
    bubbleTransform->SetScale(0);
    Tween::Sequence(&message)
        .Append(Tween::MoveAnchoredY(character->node, 0, riseTime).Eased(Ease::OutExpo))
        .Append(Tween::Scale(bubbleTransform, 1, bubbleTime).Eased(Ease::OutBounce));
}

void NarrativeTutorialController::Place(NarrativeStep step) {
    // "Pop the bubbles": they rise all over the field while he speaks, and must be free to tap.
    const bool aside = step == NarrativeStep::FirstMerge;
    backdrop->SetActive(!aside);
    asideShade->SetActive(aside);
    // He waits below the screen's edge; his words are enough.
    character->node->SetActive(!aside);
    stage->SetAnchoredPosition(aside ? stageHome - Vec2(0, asideDrop) : stageHome);
    tapPrompt->SetAnchoredPosition(aside ? asidePromptAt : promptHome);
    asideWords = {};
    if (step == NarrativeStep::SpaceOpened)
        KeepClearOfHomeName();
    if (!aside)
        return;
    asideWords = WordsOnScreen();
    // Aside he stops nothing, so the game goes on around him: what comes next sends him away, read or not.
    PopupController& popups = PopupSystem::Instance();
    popups.OnAmountActivePopupsChangingEvent.Add(&message, [this, &popups, before = popups.GetAmountActivePopups()] {
        if (popups.GetAmountActivePopups() > before)
            Leave();
    });
    GuiController::Instance()->EndChangeRegionEvent.Add(&message, [this] { Leave(); });
    GuiController::Instance()->OnOpenSpaceScreenEvent.Add(&message, [this] { Leave(); });
}

// On the space map his words lie over the home planet. They may hide its name whole, but never leave a part of it
// peeking out beside his own: then he and his words sink until they clear it.
void NarrativeTutorialController::KeepClearOfHomeName() {
    constexpr float clearance = 12;
    const Ref<SpaceMap> map = Scene::Find<SpaceMap>();
    const Ref<Node> home = map ? map->node->Find("Planet0") : nullptr;
    const Ref<Node> plate = home ? home->Find("Plate") : nullptr;
    if (!plate || !plate->IsActiveInTree())
        return;
    const Rect words = WordsOnScreen();
    const Rect name = plate->ScreenRect();
    const Rect covered = words.Intersection(name);
    if (covered.IsEmpty() || glm::all(glm::greaterThan(covered.Size() + 1.0f, name.Size())))
        return;
    const float pixelsPerUnit = bubbleTransform->ScreenRect().Size().y / bubbleTransform->Size().y;
    const float drop = (words.max.y - name.min.y) / pixelsPerUnit + clearance;
    stage->SetAnchoredPosition(stageHome - Vec2(0, drop));
    // The prompt stays where it was, clear of the buttons below.
    tapPrompt->SetAnchoredPosition(promptHome + Vec2(0, drop));
}

// The bubble as it stands once it has grown, with its name ribbon and its tail.
Rect NarrativeTutorialController::WordsOnScreen() {
    bubbleTransform->SetScale(1);
    Scene::Arrange();
    Rect words = bubbleTransform->ScreenRect();
    for (const Ref<Node>& part : bubbleTransform->Children()) {
        if (part->IsActive())
            words = {glm::min(words.min, part->ScreenRect().min), glm::max(words.max, part->ScreenRect().max)};
    }
    return words;
}

Vec2 NarrativeTutorialController::ClearOfWords(Vec2 feet, const Rect& body) {
    if (!instance || !instance->isActive || instance->asideWords.IsEmpty())
        return feet;
    const Rect& pixels = instance->asideWords;
    const Rect words{Camera::ScreenToWorld(pixels.min), Camera::ScreenToWorld(pixels.max)};
    const Rect at{feet + body.min, feet + body.max};
    if (at.min.x < words.max.x && words.min.x < at.max.x && at.min.y < words.max.y + wordsGap)
        feet.y = words.max.y + wordsGap - body.min.y;
    return feet;
}

const Sprite& NarrativeTutorialController::FaceFor(NarrativeStep step) const {
    switch (step) {
    case NarrativeStep::GameStart:
    case NarrativeStep::BranchChoice:
    case NarrativeStep::MissionLaunch: return calm;
    case NarrativeStep::SpaceOpened:
    case NarrativeStep::LastCreature:
    case NarrativeStep::ChestTutorial: return surprised;
    default: return happy;
    }
}

void NarrativeTutorialController::SetWheelInSpotlight(bool value) {
    if (std::exchange(isWheelInSpotlight, value) == value)
        return;
    const Ref<MainMenuButton> wheel =
        GuiController::Instance()->MainMenuButtonsController().GetMainMenuButtons().GetRouletteMainMenuButton();
    wheel->node->Get<Canvas>()->sorting.order = value ? wheelOrderInSpotlight : wheelOrder;

    Tween::KillAll(fadeImage);
    fadeImage->SetActive(true);
    Tween::Fade(fadeImage, value ? dimAlpha : 0, dimTime).OnComplete(this, [this, value] {
        fadeImage->SetActive(value);
    });
}

// For analytics: a wheel that is opened as the very next thing was opened on the narrator's advice.
void NarrativeTutorialController::WatchForEndOfWheelIntroduction() {
    TransferRouletteHelper::SetIsAfterProfessorStep(true);
    const auto end = [this] {
        wheelIntroduction.End();
        TransferRouletteHelper::SetIsAfterProfessorStep(false);
    };
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(&wheelIntroduction, end);
    GuiController::Instance()->EndChangeRegionEvent.Add(&wheelIntroduction, end);
    GuiController::Instance()->OnOpenSpaceScreenEvent.Add(&wheelIntroduction, end);
}
