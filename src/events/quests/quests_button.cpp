/*
 * Draws the fill, glow and badge of the button for whichever quests the planet has, the New Year's
 * or the ordinary ones. Read folds either kind into one OnHand, so the drawing code never asks
 * which it has. Both helpers' change events lead to Refresh, which hands the animated fill to
 * UpdateProgress and the sprite and badge to RefreshButtonState. On a visit OnEnable may also
 * start the bounce, at once or through the subscriptions held in `waiting`.
 */
#include "events/quests/quests_button.h"

#include "engine/ui/image.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "events/quests/quest_popup.h"
#include "events/quests/quests_helper.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "experiments/new_year/quests/new_year_quest_popup.h"
#include "ui/main_screen/main_menu_button.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(QuestsButton);

namespace {

constexpr float fillSeconds = 0.75f;
constexpr float popInSeconds = 1;

} // namespace

void QuestsButton::Fields(Binder& b) {
    b("menuButton", menuButton)("progressImages", progressImages)("progressGlow", progressGlow);
    b("buttonImage", buttonImage)("importantSprite", importantSprite)("defaultSprite", defaultSprite);
    b("readySprite", readySprite)("notificationIcon", notificationIcon)("animationContainer", animationContainer);
    b.Action("OpenQuests", this, &QuestsButton::OpenQuests);
}

// The planet that the button sits on decides; the current event is asked only when the button has
// no such parent.
bool QuestsButton::IsNewYear() const {
    const Ref<CommonEventController> planet = node->GetInParents<CommonEventController>();
    return (planet ? planet->GetTypeGameEvent() : GameEventSystem::GetCurrentEvent()) == TypeGameEvent::NewYear2020;
}

// The New Year's quests are there before the first is made: it is made when their window first opens.
bool QuestsButton::IsUsed() const {
    return IsNewYear() || QuestsHelper::GetCurrentQuest();
}

QuestsButton::OnHand QuestsButton::Read() const {
    // A generic lambda, since the two kinds of quests are of different types. A waiting chest
    // reads as full and ready whatever the quest says, and a null quest without a chest reads as
    // an empty button.
    const auto read = [](const auto& quest, bool chestWaits, bool hasSeen) {
        OnHand shown{.hasSeenQuests = hasSeen};
        shown.progress = chestWaits ? 1 : quest ? quest->GetProgress() : 0;
        shown.ready = chestWaits || (quest && quest->IsDue());
        shown.seenReady = quest && quest->SeenQuest;
        return shown;
    };
    if (IsNewYear()) {
        return read(NewYearFeaturesHelper::GetCurrentQuest(), NewYearFeaturesHelper::CanGetFreeLootbox(),
                    NewYearFeaturesHelper::HasSeenQuests());
    }
    return read(QuestsHelper::GetCurrentQuest(), QuestsHelper::CanGetFreeLootbox(), QuestsHelper::HasSeenQuests());
}

void QuestsButton::OnStart() {
    QuestsHelper::OnQuestProgressChanged.Add(this, &QuestsButton::Refresh);
    NewYearFeaturesHelper::OnQuestProgressChanged.Add(this, &QuestsButton::Refresh);
}

// Each visit to the planet: the button comes in with a bounce for as long as the quests are news.
void QuestsButton::OnEnable() {
    if (!IsUsed()) {
        animationContainer->SetActive(false);
        return;
    }
    animationContainer->SetActive(true);
    // No real progress is -1, so the Refresh below sees a change and plays the fill on each visit.
    // If an earlier fill is still marked as running, its completion finds the mismatch instead.
    shownProgress = -1;
    Refresh();
    if (Read().hasSeenQuests || !GameEventSystem::AnyEventsControllerIsActive())
        return;
    // A bounce left from the last visit would overwrite the zero scale, so it is killed first. The
    // button then stays invisible until PopIn.
    Tween::KillAll(animationContainer);
    animationContainer->SetScale(Vec2(0));
    waiting.End();
    if (!IsNewYear() || HasCreaturesForNewYearQuests())
        return PopIn();
    // The New Year's quests wait for the planet's second creature, and then for the popups that it brings to go.
    if (const Ref<EventDataWrapper> data = NewYearFeaturesHelper::EventData())
        data->OnNewEvolutionOfCreaturesEvent.Add(&waiting, [this] { PopInWhenClear(); });
}

void QuestsButton::OnDisable() {
    waiting.End();
}

bool QuestsButton::HasCreaturesForNewYearQuests() {
    const Ref<EventDataWrapper> data = NewYearFeaturesHelper::EventData();
    return data && data->GetAmountCreaturesInCollection() > 1;
}

// Runs at each evolution until the collection holds two creatures. Ending `waiting` then drops the
// evolution subscription, and the scope is used again for the popups.
void QuestsButton::PopInWhenClear() {
    if (!HasCreaturesForNewYearQuests())
        return;
    waiting.End();
    if (PopupSystem::Instance().GetAmountActivePopups() == 0)
        return PopIn();
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(&waiting, [this] {
        // The count may change without reaching zero, as from 2 popups to 1, so the subscription
        // stays until none is left.
        if (PopupSystem::Instance().GetAmountActivePopups() == 0) {
            waiting.End();
            PopIn();
        }
    });
}

void QuestsButton::PopIn() {
    Tween::KillAll(animationContainer);
    animationContainer->SetScale(Vec2(0));
    Tween::Scale(animationContainer, 1, popInSeconds).Eased(Ease::OutBounce);
}

void QuestsButton::Refresh() {
    // A change that comes while the button is hidden can be skipped, because OnEnable refreshes
    // anyway.
    if (!node->IsActiveInTree() || !IsUsed())
        return;
    UpdateProgress();
    RefreshButtonState();
}

void QuestsButton::UpdateProgress() {
    // Changes during an animation are not queued. If the fill is on its way to 0.4 when the quest
    // reaches 0.6, this returns, and the completion below reads 0.6, finds it unlike 0.4 and runs
    // once more.
    if (isRefreshing)
        return;
    const float progress = Read().progress;
    if (progress == shownProgress)
        return;
    shownProgress = progress;
    isRefreshing = true;
    // Stops the endless pulse of a full button, which would otherwise go on driving the same alpha
    // as the new glow.
    glowing.Kill();
    for (const Ref<Image>& fill : progressImages) {
        Tween::KillAll(fill);
        Tween::Fill(fill, progress, fillSeconds);
    }
    progressGlow->SetAlpha(0);
    // Two yoyo loops fade the glow in and out again, 1.5 seconds in all, twice as long as the
    // fill. `isRefreshing` holds for that whole time.
    glowing = Tween::Fade(progressGlow, 1, fillSeconds).Loops(2, Loop::Yoyo).OnComplete(this, [this] {
        isRefreshing = false;
        const float latest = Read().progress;
        if (latest != shownProgress)
            return UpdateProgress();
        if (latest >= 1)
            glowing = Tween::Fade(progressGlow, 1, fillSeconds).Loops(Tween::forever, Loop::Yoyo);
    });
}

// Unseen quests take precedence for the sprite, even over a ready one. The notification icon
// ignores that and depends only on the quest or chest.
void QuestsButton::RefreshButtonState() {
    const OnHand shown = Read();
    if (!shown.hasSeenQuests) {
        menuButton->SetNotificationState(PriorityNotification::Glow, "!");
        buttonImage->SetSprite(importantSprite);
    } else {
        menuButton->SetNotificationState(PriorityNotification::Off);
        buttonImage->SetSprite(shown.ready ? readySprite : defaultSprite);
    }
    notificationIcon->SetActive(shown.ready && !shown.seenReady);
}

void QuestsButton::OpenQuests() {
    if (!IsUsed())
        return;
    if (IsNewYear())
        PopupSystem::Instance().OpenPopup<NewYearQuestPopup>();
    else
        PopupSystem::Instance().OpenPopup<QuestPopup>();
    RefreshButtonState();
    // Must follow RefreshButtonState, which would show the icon again for a ready quest not yet
    // marked as seen.
    notificationIcon->SetActive(false);
}
