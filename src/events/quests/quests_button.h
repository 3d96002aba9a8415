#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class Image;
class MainMenuButton;

// The quests' button on an event's planet: it fills as the quest on hand goes, shines until the quests have been
// seen, and opens them. On the New Year's planet it serves the New Year's quests, and opens their calendar.
class QuestsButton : public Component {
public:
    void Fields(Binder& b) override;

    void OpenQuests();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the button shows of either kind of quests.
    struct OnHand {
        float progress = 0;
        bool ready = false; // done and not collected, or the chest waits
        bool seenReady = false;
        bool hasSeenQuests = false;
    };

    bool IsNewYear() const;
    static bool HasCreaturesForNewYearQuests();
    void PopInWhenClear();
    void PopIn();
    bool IsUsed() const;
    OnHand Read() const;
    void Refresh();
    void UpdateProgress();
    void RefreshButtonState();

    Ref<MainMenuButton> menuButton;
    std::vector<Ref<Image>> progressImages;
    Ref<Image> progressGlow;
    Ref<Image> buttonImage;
    Sprite importantSprite;
    Sprite defaultSprite;
    Sprite readySprite;
    Ref<Node> notificationIcon;
    Ref<Node> animationContainer;

    bool isRefreshing = false;
    float shownProgress = -1;
    Tween glowing;
    Scope waiting;
};
