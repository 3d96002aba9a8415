/*
 * Holds back popup requests until no popup is active. A request is tried when it arrives, when the
 * number of active popups changes, and once every pollSeconds. The first eligible one moves from
 * lonelyPopups to openingPopup, waits out its delay there, and is then opened, dropped if
 * abandoned, or queued again.
 */
#include "ui/popups/lonely_popup_manager.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "ui/popups/popup_controller.h"

namespace {

// Conditions come true without telling anyone.
constexpr float pollSeconds = 1;

} // namespace

void LonelyPopupManager::Init(PopupController& controller) {
    popupController = &controller;
    controller.OnAmountActivePopupsChangingEvent.Add(this, &LonelyPopupManager::TryOpenLonelyPopup);
    Tween::Sequence(this)
        .AppendInterval(pollSeconds)
        .Loops(Tween::forever)
        .OnLoop(this, &LonelyPopupManager::TryOpenLonelyPopup);
}

void LonelyPopupManager::Reset() {
    // OpenOrRequeue dereferences openingPopup unchecked, so the delayed call has to end before
    // that is emptied.
    waiting.End();
    openingPopup.reset();
    lonelyPopups.clear();
}

void LonelyPopupManager::Enqueue(QueueItem item) {
    // Abandoned requests go first, or one of them would block a live request for the same class.
    std::erase_if(lonelyPopups, std::mem_fn(&QueueItem::IsAbandoned));
    if (std::ranges::count(lonelyPopups, item.PopupClass, &QueueItem::PopupClass) > 0 ||
        popupController->GetActivePopup(item.PopupClass))
        return;
    lonelyPopups.push_back(std::move(item));
    TryOpenLonelyPopup();
}

void LonelyPopupManager::TryOpenLonelyPopup() {
    if (openingPopup || popupController->GetAmountActivePopups() > 0)
        return;
    std::erase_if(lonelyPopups, std::mem_fn(&QueueItem::IsAbandoned));
    const auto next = std::ranges::find_if(lonelyPopups, &QueueItem::IsEligible);
    if (next == lonelyPopups.end())
        return;

    openingPopup = std::move(*next);
    lonelyPopups.erase(next);
    if (openingPopup->Delay > 0)
        Tween::Call(&waiting, openingPopup->Delay, [this] { OpenOrRequeue(); });
    else
        OpenOrRequeue();
}

void LonelyPopupManager::OpenOrRequeue() {
    // A copy, since opening runs callbacks that may call Reset. openingPopup stays set meanwhile,
    // so the event that OpenPopup raises does not start the next request.
    const QueueItem item = *openingPopup;
    if (popupController->GetAmountActivePopups() > 0) {
        // Another popup opened during the delay. The request goes to the back and later waits its
        // full delay again.
        lonelyPopups.push_back(item);
    } else if (!item.IsAbandoned()) {
        // A popup that cannot be opened must not hold up those behind it.
        Guarded([&] {
            popupController->OpenPopup(PrefabsOfPopupsManager::GetPrefab(item.PopupClass), item.OnStartOpenCallback);
        });
    }
    openingPopup.reset();
}
