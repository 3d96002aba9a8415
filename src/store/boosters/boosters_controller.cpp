/*
 * Turns saved timers back into booster timers, starts or extends boosters, and moves an ended one
 * from the active map to the dead one. Construction picks up the save before it subscribes to the
 * clock's status event; from then on that event ends boosters through Finish. Indicators register
 * themselves, and are handed the running timer either at once or when StartBooster highlights
 * them. Finish recognises only BoosterTimer objects, so the timers kept here must be of that
 * class.
 */
#include "store/boosters/boosters_controller.h"

#include "engine/core/log.h"
#include "game_data/tables/booster_data_base.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "store/boosters/booster_indicator.h"

namespace {

// The player's first booster is only a taste.
constexpr double firstBoosterSeconds = 300;

double TableSeconds(TypeBooster type) {
    const BoosterDBItem* const row = BoosterDataBase::Current().GetBoosterByType(type);
    if (!row)
        throw std::out_of_range(fmt::format("The booster table lacks kind {}", static_cast<int>(type)));
    return row->TimerDuration;
}

} // namespace

BoosterTimer::BoosterTimer(const TimerObject& source) {
    if (source.TypeTimer != ::TypeTimer::BoosterTimer || source.TimerProperties.empty()) {
        throw std::invalid_argument(fmt::format("Source timer is not a booster timer: {} {}",
                                                static_cast<int>(source.TypeTimer), source.TimerProperties.size()));
    }
    BoosterTimer::Initialize(source.TypeTimer, source.TimeStart, source.TimeEnd, source.TimerProperties);
}

void BoosterTimer::Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int> args) {
    TimerObject::Initialize(typeTimer, timeStart, timeEnd, std::move(args));
    // The kind is read from the first property, which must therefore exist: with an empty list
    // this throws.
    BoosterType = static_cast<TypeBooster>(TimerProperties.at(0));
}

BoostersController::BoostersController() {
    instance = this;
    for (const std::shared_ptr<TimerObject>& timer : TimeController::Instance().GetAllTimers()) {
        if (timer->TypeTimer == TypeTimer::BoosterTimer)
            PickUp(timer);
    }
    TimeController::Instance().TimerStatusChangedEvent.Add(this, &BoostersController::Finish);
}

// A save holds plain timers, so one that still runs is swapped for a booster's.
void BoostersController::PickUp(const std::shared_ptr<TimerObject>& saved) {
    ITimeController& clock = TimeController::Instance();
    clock.DestroyTimer(saved);
    if (saved->TimerProperties.empty())
        return Log::Info("Dropped a booster timer of no kind");

    const auto timer = std::make_shared<BoosterTimer>(*saved);
    // One that is already over goes straight to the dead map, and no finish event is raised for
    // it.
    const bool isOver = timer->GetProgress(clock.GetCurrentTime()) >= 1;
    (isOver ? deadBoosters : activeBoosters)[timer->BoosterType] = timer;
    if (!isOver) {
        clock.AddTimer(timer);
        // It was begun when the save says, not now: only one begun before the server's answer moves with it.
        timer->Making = saved->Making;
    }
}

void BoostersController::StartBooster(TypeBooster type, double duration) {
    PlayerProgressDataWrapper& progress = PlayerData::DataProgress();
    if (IsBoosterActive(type)) {
        // Any negative duration, such as tableDuration, asks for the table's length; the short
        // first-booster length plays no part in an extension.
        activeBoosters[type]->AddTime(duration < 0 ? TableSeconds(type) : duration);
    } else {
        // With a negative duration the first booster lasts 300 seconds and later ones as long as
        // the table says; a length given by the caller wins over both.
        const double usual = progress.HasStartedBoosters() ? TableSeconds(type) : firstBoosterSeconds;
        activeBoosters[type] = TimeController::Instance().CreateTimer<BoosterTimer>(
            TypeTimer::BoosterTimer, duration < 0 ? usual : duration, {static_cast<int>(type)});
        OnBoosterStarted.Raise(type);
    }
    HighlightIndicator(type);
    // A positive length leaves the mark as it was, so the short first booster can still be to
    // come.
    if (duration <= 0)
        progress.SetHasStartedBoosters();
}

void BoostersController::Finish(std::shared_ptr<TimerObject> timer) {
    const auto booster = std::dynamic_pointer_cast<BoosterTimer>(timer);
    if (!booster)
        return;
    TimeController::Instance().DestroyTimer(booster);
    // Both maps are updated before the event, so a handler finds the booster inactive while
    // GetTimer still returns its last timer.
    deadBoosters[booster->BoosterType] = booster;
    activeBoosters.erase(booster->BoosterType);
    OnBoosterFinished.Raise(booster->BoosterType);
}

std::shared_ptr<BoosterTimer> BoostersController::GetTimer(TypeBooster type) const {
    const auto& timers = activeBoosters.contains(type) ? activeBoosters : deadBoosters;
    return timers.contains(type) ? timers.at(type) : nullptr;
}

void BoostersController::AddBoosterIndicator(TypeBooster type, BoosterIndicator& indicator) {
    indicatorList.push_back(&indicator);
    if (IsBoosterActive(type))
        indicator.SetTimer(GetTimer(type));
}

void BoostersController::HighlightIndicator(TypeBooster type) {
    // Indicators are not taken off the list when they go, hence the test for an empty reference.
    const auto found = std::ranges::find_if(indicatorList, [type](const Ref<BoosterIndicator>& indicator) {
        return indicator && indicator->GetType() == type;
    });
    if (found == indicatorList.end() || !IsBoosterActive(type))
        return;
    (*found)->SetTimer(GetTimer(type));
    (*found)->SetAsImportant();
}
