#pragma once

#include "engine/core/event.h"
#include "engine/scene/binder.h"
#include "ui/popups/prefabs_of_popups_manager.h"

class AnimationPopupController;

// The base of every modal window. Derive from it, override the hooks needed, and name the layout in the source file:
//
//     REGISTER_POPUP(QuitPopup, "dialogs/quit");
//
// The popup controller makes it, runs Initializing and hands it to the opener while it is still hidden; it shows two
// frame ends later. Hiding ends routines, so start those in OnStart or OnOpenWindowComplete.
class BasePopup : public Component {
public:
    // Lists `window`, which is the node "Window" unless the layout names another, and the actions PressYes, PressNo
    // and Close. An override calls this first.
    void Fields(Binder& b) override;

    // The player's answers: the popup's own hook, then the event, then Close. The back key is a no.
    virtual void PressYes();
    virtual void PressNo();
    Event<> YesEvent;
    Event<> NoEvent;

    // Show does nothing on a visible popup, nor Close on a hidden one. Once it is closing, it takes no more answers.
    virtual void Show();
    virtual void Close();
    bool IsClosing() const { return closing; }
    bool IsAvailableForBackPressing() const { return AvailabilityForBackPressing; }

    // Raised when the animations end. A popup that is closed while it opens never raises OpenedEvent.
    Event<> OpenedEvent;
    Event<BasePopup&> ClosedEvent;

    // For the popup controller.
    void Initialize();
    void Dispose();
    // A popup with a backdrop hides those beneath it; their windows fade away while it is open, and back after.
    bool CoversBeneath() const;
    void SetCovered(bool value);

protected:
    virtual void Initializing() {}
    virtual void OnPressYes() {}
    virtual void OnPressNo() {}
    // Runs twice: when the popup has closed, and when it is destroyed. Subscriptions and tweens end without its help.
    virtual void Disposing() {}

    // Overrides of these call the base's.
    virtual void OnOpenWindowComplete();
    virtual void OnCloseWindowComplete();
    void OnDestroy() override { Dispose(); }

    // How much taller the window may grow on this screen while its title plate stays clear of the counters at the top.
    float RoomToGrow() const;

    // What the animations move.
    Ref<Node> window;
    // True from the end of the opening; a popup that refuses the back key clears it after that.
    bool AvailabilityForBackPressing = false;

private:
    Ref<AnimationPopupController> animationController;
    bool closing = false;
    bool covered = false;
};

// Write this in the popup's source file, in place of REGISTER_COMPONENT.
#define REGISTER_POPUP(Class, layoutName)                                                                              \
    REGISTER_COMPONENT(Class);                                                                                         \
    static const bool hasLayout##Class = PrefabsOfPopupsManager::AddPrefab(typeid(Class), Layout(layoutName))
