#pragma once

#include "engine/scene/node.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// Offers the x4 tap bonus for a video.
class X4ClickPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

private:
    void Initializing() override;
    void WatchAds();

    Ref<Text> durationText;
};

// The button of the x4 tap bonus, which counts it down while it runs.
class X2ClickIndicator : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void Refresh();
    void OpenX2ClickPopup();

    std::vector<Ref<Node>> whileRunning;
    std::vector<Ref<Node>> whileOffered;
    Ref<Text> timerText;
    Ref<Image> timerIndicator;
};
