#pragma once

#include "engine/assets/sprite.h"
#include "events/seasons/season_info.h"
#include "events/type_game_event.h"
#include "ui/popups/base_popup.h"

class EventDataWrapper;
class Image;
class Text;

// A bar with the event's reward planet at its end, which glows when the bar is full.
class RewardPlanetBar : public Component {
public:
    void Fields(Binder& b) override;

protected:
    void Bind(Ref<EventDataWrapper> data, bool isShown);
    void ShowProgress(float progress);

    Ref<EventDataWrapper> eventData;

private:
    Ref<Image> progressImage;
    Ref<Image> planetImage;
    Ref<Node> progressGlow;
    Ref<Node> planetGlow;
    bool isShowedRewardAnimation = false;
};

// The season's score on its way to the planet, with a mark for each smaller reward. Not for the New Year event.
class ScoreProgressBar : public RewardPlanetBar {
public:
    void Fields(Binder& b) override;

    void Init(Ref<EventDataWrapper> data);
    void UpdateValue();

private:
    void OpenInfoPopup();

    std::vector<Ref<Image>> rewardIndicators;
    Color reachedColor;
    Color unreachedColor;
};

// The New Year event's bar, which counts the collection instead.
class CreatureProgressBar : public RewardPlanetBar {
public:
    void Init(Ref<EventDataWrapper> data);
    void UpdateValue();
};

// Tells what the score is for, and how long the season still runs.
class ScoreInfoPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(TypeGameEvent type);

private:
    void OnUpdate() override;

    Ref<Text> timerText;
    Ref<Image> planetImage;
    std::vector<Ref<Text>> goalTexts;
    SeasonInfo season;
};
