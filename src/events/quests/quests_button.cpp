#include "events/quests/quests_button.h"

#include "engine/ui/image.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "events/quests/quest_popup.h"
#include "events/quests/quests_helper.h"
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

bool QuestsButton::IsUsed() const {
    const Ref<CommonEventController> planet = node->GetInParents<CommonEventController>();
    const TypeGameEvent type = planet ? planet->GetTypeGameEvent() : GameEventSystem::GetCurrentEvent();
    return type != TypeGameEvent::NewYear2020 && QuestsHelper::GetCurrentQuest();
}

void QuestsButton::OnStart() {
    QuestsHelper::OnQuestProgressChanged.Add(this, &QuestsButton::Refresh);
}

// Each visit to the planet: the button comes in with a bounce for as long as the quests are news.
void QuestsButton::OnEnable() {
    if (!IsUsed()) {
        animationContainer->SetActive(false);
        return;
    }
    animationContainer->SetActive(true);
    shownProgress = -1;
    Refresh();
    if (!QuestsHelper::HasSeenQuests() && GameEventSystem::AnyEventsControllerIsActive()) {
        Tween::KillAll(animationContainer);
        animationContainer->SetScale(Vec2(0));
        Tween::Scale(animationContainer, 1, popInSeconds).Eased(Ease::OutBounce);
    }
}

void QuestsButton::Refresh() {
    if (!node->IsActiveInTree() || !IsUsed())
        return;
    UpdateProgress();
    RefreshButtonState();
}

void QuestsButton::UpdateProgress() {
    if (isRefreshing)
        return;
    const auto quest = QuestsHelper::GetCurrentQuest();
    const float progress = QuestsHelper::CanGetFreeLootbox() ? 1 : quest->GetProgress();
    if (progress == shownProgress)
        return;
    shownProgress = progress;
    isRefreshing = true;
    glowing.Kill();
    for (const Ref<Image>& fill : progressImages) {
        Tween::KillAll(fill);
        Tween::Fill(fill, progress, fillSeconds);
    }
    progressGlow->SetAlpha(0);
    glowing = Tween::Fade(progressGlow, 1, fillSeconds).Loops(2, Loop::Yoyo).OnComplete(this, [this] {
        isRefreshing = false;
        const auto now = QuestsHelper::GetCurrentQuest();
        const float latest = QuestsHelper::CanGetFreeLootbox() || !now ? 1 : now->GetProgress();
        if (latest != shownProgress)
            return UpdateProgress();
        if (latest >= 1)
            glowing = Tween::Fade(progressGlow, 1, fillSeconds).Loops(Tween::forever, Loop::Yoyo);
    });
}

void QuestsButton::RefreshButtonState() {
    const auto quest = QuestsHelper::GetCurrentQuest();
    const bool ready = QuestsHelper::CanGetFreeLootbox() || quest->IsDue();
    if (!QuestsHelper::HasSeenQuests()) {
        menuButton->SetNotificationState(PriorityNotification::Glow, "!");
        buttonImage->SetSprite(importantSprite);
    } else {
        menuButton->SetNotificationState(PriorityNotification::Off);
        buttonImage->SetSprite(ready ? readySprite : defaultSprite);
    }
    notificationIcon->SetActive(ready && !quest->SeenQuest);
}

void QuestsButton::OpenQuests() {
    if (!IsUsed())
        return;
    PopupSystem::Instance().OpenPopup<QuestPopup>();
    RefreshButtonState();
    notificationIcon->SetActive(false);
}
