#pragma once

#include "events/popups/event_share_popup.h"

class Bundle;
class EventAssetsDB;
class Text;

// How a season went, and what was paid for it.
struct EndSeasonResults {
    static constexpr int noPlace = -1;

    int DiamondsReward = 0;
    int PlayerRank = noPlace; // 1 is the best
    double Score = 0;
    bool PlanetReward = false; // the reward planet was given just now
};

// Shows a finished season's place and reward, which have been paid already.
class EndSeasonPopup : public EventSharePopup {
public:
    void Fields(Binder& b) override;

    // The popup is complete at once. The event's content only adds its own cup, if it can be downloaded.
    void SetData(const EndSeasonResults& results, Ref<EventDataWrapper> data);

private:
    std::string ShareMessage() const override;
    void ShowPlace();
    void TakeAssets(const std::shared_ptr<Bundle>& bundle);

    Ref<Image> cupImage;
    Ref<Image> rewardPicture;
    std::vector<Sprite> rewardPictureSprites; // From the first place down.
    Ref<Text> rankMedalText;
    Ref<Text> rankText;
    Ref<Text> scoreText;
    Ref<Text> messageText;

    Ref<Node> planetRewardContainer;
    Ref<Image> planetReward;
    Ref<Text> planetText;
    Ref<Node> diamondsRewardContainer;
    Ref<Text> diamondsText;
    Ref<Node> noRewardText;
    Ref<Text> shareTitleText;

    int playerRank = EndSeasonResults::noPlace;
    // The popup's own copy, and never the current one: that may be another event's, and in use.
    std::shared_ptr<const EventAssetsDB> assets;
};
