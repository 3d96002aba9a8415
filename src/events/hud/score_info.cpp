/*
 * Shows the score of an event and lets each change of it sink and fade as a label. The event data
 * calls ScoreInfo with the change, which goes to the manager for a label, and the counter is then
 * rewritten from the data rather than added up here. The manager lends labels from a pool, and
 * whether a label's node is active is the only mark of its being in use.
 */
#include "events/hud/score_info.h"

#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/game_helper.h"

REGISTER_COMPONENT(ScoreValueChangedInfoObject);
REGISTER_COMPONENT(ScoreChangedInfoManager);
REGISTER_COMPONENT(ScoreInfo);

namespace {

constexpr int labelsInAdvance = 10;
constexpr float sinkDepth = 50;
constexpr float sinkSeconds = 1;

} // namespace

void ScoreValueChangedInfoObject::StartAnimation() {
    SetActive(true);
    // A reused label ended its last run at -50 with no alpha, so both are put back first; x stays
    // as it was laid out.
    node->SetAnchoredPosition({node->AnchoredPosition().x, 0});
    canvasGroup->alpha = 1;
    Tween::Sequence(this)
        .Append(Tween::MoveAnchoredY(node, -sinkDepth, sinkSeconds).Eased(Ease::Linear))
        .Join(Tween::Fade(canvasGroup, 0, sinkSeconds).Eased(Ease::InQuint))
        .OnComplete(this, &ScoreValueChangedInfoObject::StopAnimation);
}

void ScoreValueChangedInfoObject::StopAnimation() {
    // This runs at the end of the sequence and also when the counter is disabled halfway, when the
    // tweens would otherwise go on moving a hidden label.
    Tween::KillAll(this);
    SetActive(false);
}

void ScoreChangedInfoManager::Fields(Binder& b) {
    b("scoreInfoObjectPrefab", scoreInfoObjectPrefab);
}

void ScoreChangedInfoManager::Init() {
    for (int made = 0; made < labelsInAdvance; ++made)
        Make();
}

Ref<ScoreValueChangedInfoObject> ScoreChangedInfoManager::Make() {
    return pool.emplace_back(scoreInfoObjectPrefab.Spawn<ScoreValueChangedInfoObject>(node));
}

void ScoreChangedInfoManager::SayAboutChangedValue(double changedValue) {
    const auto free = std::ranges::find_if(pool, [](const auto& label) { return !label->node->IsActive(); });
    // With ten labels still sinking, an eleventh change makes an eleventh label, which then stays
    // in the pool.
    const Ref<ScoreValueChangedInfoObject> label = free != pool.end() ? *free : Make();
    label->SetMoneyValueText(Format("{0}", GameHelper::GetNumberAsFormatPrice(changedValue)));
    label->StartAnimation();
}

void ScoreChangedInfoManager::StopSaying() {
    for (const Ref<ScoreValueChangedInfoObject>& label : pool)
        label->StopAnimation();
}

void ScoreInfo::Fields(Binder& b) {
    b("nowScoreInfoText", nowScoreInfoText)("siren", siren);
}

void ScoreInfo::Init(Ref<EventDataWrapper> eventData) {
    data = eventData;
    // Leaving before the subscription keeps score changes from reaching the hidden counter.
    if (data->GetTypeGameEvent() == TypeGameEvent::NewYear2020)
        return SetActive(false);
    siren->Init();
    data->OnScoreChangedEvent.Add(this, &ScoreInfo::SayAboutChagedScore);
}

void ScoreInfo::SayAboutChagedScore(double deltaValue) {
    siren->SayAboutChangedValue(deltaValue);
    RefreshScore();
}

void ScoreInfo::RefreshScore() {
    nowScoreInfoText->SetText(GameHelper::FormatPrice(data->GetScoreInfo()));
}
