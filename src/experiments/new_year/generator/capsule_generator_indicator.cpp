/*
 * Compares the clock with the saved time of the last issue on every update, and turns the
 * difference into a fill level, a countdown and calls of onCapsuleGenerating. Because that time is
 * saved and not counted up here, the charge goes on while the node is inactive. Init has to supply
 * the event's save first; until then the check does nothing.
 */
#include "experiments/new_year/generator/capsule_generator_indicator.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"

REGISTER_COMPONENT(CapsuleGeneratorIndicator);

namespace {

bool IsBought() {
    return NewYearFeaturesHelper::GetUpgradeData(NewYearUpgradeType::CreatureCapsuleGenerator).IsBought;
}

double Now() {
    return TimeController::Instance().GetCurrentInterpolatedTime();
}

} // namespace

void CapsuleGeneratorIndicator::Fields(Binder& b) {
    b("filledCapsule", filledCapsule)("timerHolder", timerHolder)("timerText", timerText);
    b("fullTextImage", fullTextImage);
}

void CapsuleGeneratorIndicator::Init(Ref<EventDataWrapper> data, Callback<> onGenerating) {
    if (data->GetTypeGameEvent() != TypeGameEvent::NewYear2020)
        return SetActive(false);
    // Kept even if the generator is not bought yet, so that RefreshIndicatorVisible can show it
    // later without another Init.
    eventData = data;
    onCapsuleGenerating = std::move(onGenerating);
    SetActive(IsBought());
}

void CapsuleGeneratorIndicator::RefreshIndicatorVisible() {
    if (eventData && IsBought())
        SetActive(true);
}

void CapsuleGeneratorIndicator::SetFillAmmount(float amount, float fullTime) {
    filledCapsule->SetFillAmount(amount);
    // The text shows what is left: at 0.25 of a 600 s charge, 450 s.
    timerText->SetText(GameHelper::GetTimeStringLikeTimer((1 - amount) * fullTime, true, true, true));
}

void CapsuleGeneratorIndicator::SetFullImage(bool value) {
    fullTextImage->SetActive(value);
    timerHolder->SetActive(!value);
    if (value)
        filledCapsule->SetFillAmount(1);
}

void CapsuleGeneratorIndicator::CheckTimeTillAddNewCapsule() {
    if (!eventData)
        return;
    // A full field leaves the saved time alone, so the charge that builds up meanwhile counts once
    // there is room.
    if (!eventData->CanCreateItem())
        return SetFullImage(true);
    SetFullImage(false);
    const double charge = NewYearFeaturesHelper::GetCapsuleGeneratorRechargeTime();
    // Zero stands for no issue yet. Without a start time, the whole clock reading would pass for
    // an absence.
    if (NewYearFeaturesHelper::GetLastIssuedCapsuleGeneratorTime() == 0)
        NewYearFeaturesHelper::SetLastIssuedCapsuleGeneratorTime(Now());
    const double since = Now() - NewYearFeaturesHelper::GetLastIssuedCapsuleGeneratorTime();
    // Past two charges it counts as an absence. With a charge of 100 s, 250 s bring two capsules
    // and the odd 50 s are dropped; 150 s take the single path below.
    if (since > 2 * charge) {
        CreateMissedCapsules(since);
        NewYearFeaturesHelper::SetLastIssuedCapsuleGeneratorTime(Now());
        return;
    }
    SetFillAmmount(static_cast<float>(since / charge), static_cast<float>(charge));
    if (since > charge) {
        GenerateCapsule();
        NewYearFeaturesHelper::SetLastIssuedCapsuleGeneratorTime(Now());
    }
}

int CapsuleGeneratorIndicator::CountMissedCapsules(double secondsAway, double chargeTime, int itemsOnField) {
    if (chargeTime <= 0)
        return 0;
    // Never below zero, even on an overfull field, since std::clamp needs an upper bound no lower
    // than its lower one. For 350 s at 100 s a charge, three are due, but two come if two places
    // are left.
    const int room = std::max(0, EventDataWrapper::MaxAmountGameItemsOnPlanet - itemsOnField);
    return std::clamp(ToInt(std::floor(secondsAway / chargeTime)), 0, room);
}

void CapsuleGeneratorIndicator::CreateMissedCapsules(double timeOfAbsenceInSec) {
    const int missed = CountMissedCapsules(timeOfAbsenceInSec, NewYearFeaturesHelper::GetCapsuleGeneratorRechargeTime(),
                                           eventData->GetAmountGameItems());
    for (int egg = 0; egg < missed; ++egg)
        GenerateCapsule();
}

void CapsuleGeneratorIndicator::GenerateCapsule() {
    // Asked anew for each capsule, as the one before may have taken the last place.
    if (eventData->CanCreateItem())
        onCapsuleGenerating();
}
