#pragma once

#include "engine/assets/sprite.h"
#include "engine/tween/tween.h"
#include "store/ads/type_ad_warning.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// What the popups of all video chests share: a rattling chest, the three things that it may hold, and the video. A
// derived class's layout is <Layout use="chests/video_chest_window"> with that class's element inside.
class VideoChestPopup : public BasePopup {
public:
    // The places on the offer, from left to right.
    enum class Prize { Money, Diamonds, Creature };

    void Fields(Binder& b) override;

    void ShowVA();
    // Refused while the video plays, so that the popup is there to pay for it.
    void Close() override;

protected:
    static constexpr int fewestDiamonds = 1;
    static constexpr int mostDiamonds = 3;

    explicit VideoChestPopup(TypeAdWarning placement) : typeAdWarning(placement) {}

    // Grants the reward. It runs once at most, and the game is saved after it.
    virtual void OnWatched() = 0;

    // An empty picture keeps the layout's own.
    void Describe(Prize prize, std::string text, Sprite picture = {});
    static std::string RangeText(std::string_view from, std::string_view to);
    static int DrawDiamonds();

    // Swells the pictures in turn, for ever; each time the chest, if any, rattles.
    Tween Highlight(const std::vector<Ref<Image>>& pictures, Ref<Node> chest = nullptr);

private:
    void OnStart() override;

    // By Prize.
    std::vector<Ref<Text>> mainRewardsTexts;
    std::vector<Ref<Image>> rewardImages;
    Ref<Node> chestTransfrorm;

    const TypeAdWarning typeAdWarning;
    bool isPlaying = false;
    bool isWatched = false;
};
