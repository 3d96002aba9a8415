#pragma once

#include "ui/popups/base_popup.h"

class LonelyPopupManager;

// Opens popups one above the other, hands the back key to the topmost, and destroys each when it has closed.
class PopupController : public Component {
public:
    void Fields(Binder& b) override;

    // The popup comes back initialised and still hidden: fill it and subscribe to its events.
    template <class T>
    Ref<T> OpenPopup() {
        return OpenPopup(PrefabOf(typeid(T))).template As<T>();
    }
    // Opens any layout with a popup on its root, calling back before that is initialised.
    Ref<BasePopup> OpenPopup(const Layout& prefab, const Callback<BasePopup&>& onStartOpen = nullptr);
    // For popups that should wait until the screen is clear.
    LonelyPopupManager& GetLonelyPopupsManager() const;

    // A popup is active from its opening until it has finished closing. Classes must match exactly.
    template <class T>
    Ref<T> GetActivePopup() const {
        return GetActivePopup(typeid(T)).template As<T>();
    }
    template <class T>
    bool IsPopupOpened() const {
        return GetActivePopup(typeid(T));
    }
    Ref<BasePopup> GetActivePopup(std::type_index popupClass) const;
    int GetAmountActivePopups() const { return static_cast<int>(activePopups.size()); }
    Event<> OnAmountActivePopupsChangingEvent;

    // Answers no to every popup without telling its opener.
    void CloseAll();
    // Forgets all active and queued popups, and closes none.
    void Reset();

    Ref<Node> GetPopupsParent() const { return popupsParent; }

private:
    static Layout PrefabOf(const std::type_info& popupClass);
    static Routine OpenPopupDelay(Ref<BasePopup> popup);

    void OnCreate() override;
    Ref<BasePopup> Spawn(const Layout& prefab, const Callback<BasePopup&>& onStartOpen);
    void PopupClosedHandler(BasePopup& popup);
    void ShowTheTopWindow();
    void OnBackPress();

    Ref<Node> popupsParent;
    // Stops touches until a new popup's own backdrop does.
    Ref<Node> blockPanel;
    Ref<LonelyPopupManager> lonelyPopupsManager;
    // From the bottom to the top.
    std::vector<Ref<BasePopup>> activePopups;
};
