#pragma once

#include "engine/scene/node.h"

class Image;
class Text;

// What the main menu's buttons do.
class MainMenuButtonMethods : public Component {
public:
    void Fields(Binder& b) override;

    // Under the remote balance the button shows early, and until the map opens it only tells how far off that is.
    void OpenSpaceScreen();
    void OpenCreaturesStorePopup();
    void OpenCollectionPopup();
    void OpenUpgradesStorePopup();
    void OpenRouletteInGamePopup();
    void OpenBoostersPopup();

private:
    void ShowProgressTooltip(int openedCreatures);

    Ref<Group> tooltip;
    Ref<Text> progressText;
    Ref<Image> progressSlider;
};

// Free spins come with time, so the wheel's button is checked every few seconds. Its node must stay active.
class CheckNotificationRouletteButton : public Component {
public:
    void StartCheck() { StartRoutine(KeepChecking()); }

private:
    void OnCreate() override { StartCheck(); }
    Routine KeepChecking();
};
