#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class Image;
class MainMenuButton;

// The quests' button on an event's planet: it fills as the quest on hand goes, shines until the quests have been
// seen, and opens them. The New Year has quests of its own, and no use for it.
class QuestsButton : public Component {
public:
    void Fields(Binder& b) override;

    void OpenQuests();

private:
    void OnStart() override;
    void OnEnable() override;

    bool IsUsed() const;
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
};
