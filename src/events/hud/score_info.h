#pragma once

#include "engine/scene/layout.h"
#include "ui/widgets/money_changing_info.h"

class EventDataWrapper;

// One gain of score, which sinks from the counter and fades.
class ScoreValueChangedInfoObject : public MoneyChangingInfo {
public:
    void StartAnimation() override;
    void StopAnimation();
};

// Shows each gain of score, with labels that it keeps for reuse as the children of its node.
class ScoreChangedInfoManager : public Component {
public:
    void Fields(Binder& b) override;

    void Init();
    void SayAboutChangedValue(double changedValue);
    void StopSaying();

private:
    Ref<ScoreValueChangedInfoObject> Make();

    Layout scoreInfoObjectPrefab;
    std::vector<Ref<ScoreValueChangedInfoObject>> pool;
};

// The season's score. The New Year event has none to show.
class ScoreInfo : public Component {
public:
    void Fields(Binder& b) override;

    void Init(Ref<EventDataWrapper> eventData);

private:
    void OnEnable() override { RefreshScore(); }
    void OnDisable() override { siren->StopSaying(); }
    void SayAboutChagedScore(double deltaValue);
    void RefreshScore();

    Ref<Text> nowScoreInfoText;
    Ref<ScoreChangedInfoManager> siren;
    Ref<EventDataWrapper> data;
};
