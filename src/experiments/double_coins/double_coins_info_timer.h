#pragma once

#include "engine/scene/node.h"

class Image;
class Text;

// Counts double coins down on the main screen, and sees to their end. The layout holds both variants, and the one that
// is not the player's removes itself: the plain one shows only while they run, and the rebalance's is a button.
class DoubleCoinsInfoTimer : public Component {
public:
    void Fields(Binder& b) override;

    void OnClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void Refresh();
    void HandleEnd();

    bool isExperiment = false;
    Ref<Text> timeText;
    Ref<Node> timerPanel;
    Ref<Image> fillImage;

    bool wasRunning = false;
};

// Counts the strange chest's double income down, and is hidden wherever that does not apply.
class DoubleCoinsStrangeChestInfoTimer : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnStart() override;
    void Refresh();

    Ref<Text> timeText;
};
