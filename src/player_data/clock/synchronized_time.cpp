#include "player_data/clock/synchronized_time.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "platform/services.h"
#include "platform/web/web_client.h"
#include "player_data/player_data.h"
#include "player_data/records/player_statistic_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

namespace {

constexpr char timePath[] = "/timestamp.php";
constexpr double timeoutSeconds = 10;
constexpr double retrySeconds = 1;

// The engine's fixed-step time since the start, in single precision: the smoothed time is reckoned in it.
double FixedTime() {
    return static_cast<float>(Time::Fixed());
}

// 0 for anything but a whole number.
int64_t ServerTimeIn(const WebResponse& response) {
    std::string_view text = Trim(response.body);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return ParseNumber<int64_t>(text).value_or(0);
}

} // namespace

SynchronizedTime::SynchronizedTime() {
    PlayerData::PlayerDataInitedEvent.Add(this, &SynchronizedTime::StartFromLastSave);
    Engine::BackgroundEvent.Add(this, &SynchronizedTime::FollowBackground);
}

SynchronizedTime::~SynchronizedTime() {
    isTimeSynced = false;
    OnSynchronized.Clear();
}

double SynchronizedTime::InterpolatedCurrentTime() const {
    return lastSuccessSyncExternalTime + (FixedTime() - gameTimeAtSync);
}

void SynchronizedTime::SetSynchTime(double time) {
    lastSuccessSyncExternalTime = time;
    gameTimeAtSync = FixedTime();
    SetEvent.Raise();
}

void SynchronizedTime::Tick() {
    ++lastSuccessSyncExternalTime;
    gameTimeAtSync = FixedTime();
}

void SynchronizedTime::StartFromLastSave() {
    SetSynchTime(PlayerData::GetSyncTimeOfLastSave());
    withoutTheServerSince = CurrentTime();
    Synchronize();
}

void SynchronizedTime::FollowBackground(bool isInBackground) {
    isInBackground ? Stop() : Synchronize();
}

void SynchronizedTime::Stop() {
    routines.End();
    if (std::exchange(isTimeSynced, false))
        withoutTheServerSince = CurrentTime();
}

void SynchronizedTime::Synchronize() {
    Stop();
    Routines::Start(&routines, LocalSynch());
    Routines::Start(&routines, TimeSyncer());
}

Routine SynchronizedTime::TimeSyncer() {
    while (true) {
        const Request<WebResponse> request = Services::Web().Get(timePath, timeoutSeconds);
        const WebResponse response = co_await request;
        if (const int64_t serverTime = ServerTimeIn(response); serverTime > 0) {
            Accept(static_cast<double>(serverTime));
            co_return;
        }
        co_await Seconds(retrySeconds);
    }
}

Routine SynchronizedTime::LocalSynch() {
    // Each tick is due a second after the last was due, not after it came, or the clock would lose part of a frame
    // every second.
    for (double due = Time::Real() + 1;; ++due) {
        co_await Until([&due] { return Time::Real() >= due; });
        Tick();
    }
}

void SynchronizedTime::Accept(double serverTime) {
    if (PlayerData::IsInited()) {
        // What was played up to now counts. The jump to the server's time was spent away.
        PlayerStatisticDataWrapper& statistics = PlayerData::DataStatistic();
        statistics.RefreshSessionDuration();
        statistics.PlayerStatisticData().SaveTimeCheckPoint = serverTime;
    }
    JumpEvent.Raise(serverTime - lastSuccessSyncExternalTime);
    SetSynchTime(serverTime);
    isTimeSynced = true;
    isSessionClaimed = false;
    OnSynchronized.Raise();
}
