/*
 * Creates popups and keeps the active ones in a stack, which decides what is covered and what gets
 * the back key. OpenPopup spawns and initialises a popup, puts it on the stack and leaves showing
 * it to a routine that waits for two ends of frame. When the popup raises ClosedEvent,
 * PopupClosedHandler takes it off the stack and destroys it. Both raise
 * OnAmountActivePopupsChangingEvent, on which the lonely popup manager tries its queue.
 */
#include "ui/popups/popup_controller.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "platform/service_screen.h"
#include "ui/popups/back_press_handler.h"
#include "ui/popups/lonely_popup_manager.h"

#include <ranges>

REGISTER_COMPONENT(PopupController);

void PopupController::Fields(Binder& b) {
    b("popupsParent", popupsParent)("blockPanel", blockPanel);
}

void PopupController::OnCreate() {
    BackPressHandler::BackPressEvent.Add(this, &PopupController::OnBackPress);
    ServiceScreen::ShowingChangedEvent.Add(this, &PopupController::ShowTheTopWindow);
    lonelyPopupsManager = node->Add<LonelyPopupManager>();
    lonelyPopupsManager->Init(*this);
}

Layout PopupController::PrefabOf(const std::type_info& popupClass) {
    const Layout prefab = PrefabsOfPopupsManager::GetPrefab(popupClass);
    if (!prefab)
        throw std::runtime_error(fmt::format("Can't find {}!", TypeName(popupClass)));
    return prefab;
}

Ref<BasePopup> PopupController::OpenPopup(const Layout& prefab, const Callback<BasePopup&>& onStartOpen) {
    if (!prefab)
        throw std::runtime_error("A prefab is null!");

    // A popup that this one opens while it is set up belongs above it.
    const size_t place = activePopups.size();
    const Ref<BasePopup> popup = Spawn(prefab, onStartOpen);
    Renderer::PreparePictures(*popup->node);
    // With two active, place is 2: a popup opened during Spawn took index 2 and now moves to 3.
    // Had one closed instead, the size would be 1, and min keeps the position inside the vector.
    activePopups.insert(activePopups.begin() + std::min(place, activePopups.size()), popup);

    blockPanel->SetActive(true);
    StartRoutine(OpenPopupDelay(popup));
    ShowTheTopWindow();
    OnAmountActivePopupsChangingEvent.Raise();
    return popup;
}

Ref<BasePopup> PopupController::Spawn(const Layout& prefab, const Callback<BasePopup&>& onStartOpen) {
    const Ref<BasePopup> popup = prefab.Spawn<BasePopup>(popupsParent);
    popup->node->SetName(TypeName(typeid(*popup)));
    popup->node->SetAnchors({Vec2(0), Vec2(1)});
    popup->node->SetMargins({});
    try {
        onStartOpen(*popup);
        popup->ClosedEvent.Add(this, &PopupController::PopupClosedHandler);
        popup->Initialize();
    } catch (...) {
        // Half set up, it could never be closed.
        popup->node->Destroy();
        throw;
    }
    return popup;
}

// The pictures decode meanwhile, also those that the opener has filled in.
Routine PopupController::OpenPopupDelay(Ref<BasePopup> popup) {
    // The popup may be closed and destroyed during either wait, so the reference is tested after
    // each.
    co_await EndOfFrame();
    if (popup)
        Renderer::PreparePictures(*popup->node);
    co_await EndOfFrame();
    if (popup)
        popup->Show();
}

void PopupController::PopupClosedHandler(BasePopup& popup) {
    blockPanel->SetActive(false);
    // It leaves the list before the event is raised, so that listeners already see the lower
    // number. Guarded keeps a failing Dispose from leaving the node behind.
    std::erase(activePopups, &popup);
    Guarded([&] { popup.Dispose(); });
    popup.node->Destroy();
    ShowTheTopWindow();
    OnAmountActivePopupsChangingEvent.Raise();
}

// A window beneath another would peek out around it, its title and buttons reading as if it were open too.
void PopupController::ShowTheTopWindow() {
    // Goes from the top down. With A, B and C from bottom to top and only B covering, C and B get
    // false and A gets true. A service screen covers them all.
    bool covered = ServiceScreen::AnyShowing();
    for (const Ref<BasePopup>& popup : std::views::reverse(activePopups)) {
        if (!popup)
            continue;
        popup->SetCovered(covered);
        covered = covered || popup->CoversBeneath();
    }
}

void PopupController::OnBackPress() {
    // Only the topmost is asked. If it is not available for the key, the press ends here and is
    // not passed down.
    if (!activePopups.empty() && activePopups.back()->IsAvailableForBackPressing())
        activePopups.back()->PressNo();
}

LonelyPopupManager& PopupController::GetLonelyPopupsManager() const {
    return *lonelyPopupsManager;
}

Ref<BasePopup> PopupController::GetActivePopup(std::type_index popupClass) const {
    for (const Ref<BasePopup>& popup : activePopups) {
        if (popupClass == typeid(*popup))
            return popup;
    }
    return nullptr;
}

void PopupController::CloseAll() {
    // Walks a copy, because PopupClosedHandler erases from activePopups. The handler is added
    // again after Dispose, so that the answer still takes the popup off the list and destroys its
    // node.
    for (const Ref<BasePopup>& popup : std::vector(activePopups)) {
        popup->Dispose();
        popup->ClosedEvent.Add(this, &PopupController::PopupClosedHandler);
        popup->PressNo();
    }
}

void PopupController::Reset() {
    lonelyPopupsManager->Reset();
    activePopups.clear();
}
