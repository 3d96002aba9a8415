/*
 * Runs tweens: values led from a start to an end over time, and sequences that drive other tweens.
 * Make puts each one in a shared list, Tweens::Update advances the free ones there, and Seek turns
 * a time into loops, callbacks and a call to Show, which writes the value and seeks the children.
 * A Tween is only a weak handle, so calls on one that is gone do nothing. Callbacks may kill or
 * rewind the very tween that is running, and the interruption count tells Seek and Show to stop
 * when that happens.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace {

// Frame times are floats; without this, a tween of a whole number of frames may take one more.
constexpr double timeSlack = 1e-6;

// Keeps free tweens alive. Nested ones leave at the end of an update and live on through their
// parent.
std::vector<std::shared_ptr<TweenState>> playing;

bool IsFree(const TweenState& tween) {
    return !tween.nested && tween.IsAlive();
}

void Advance(TweenState& tween, double newTime) {
    try {
        tween.Seek(newTime, false);
    } catch (const std::exception& error) {
        // An exception from a write or a callback ends this tween alone; the update goes on with
        // the others.
        tween.killed = true;
        Log::Fault("{}", error.what());
    }
    if (tween.complete && !tween.kept)
        tween.Kill();
}

// A list of handles is made first, because killing or completing runs callbacks that may add to
// the playing tweens during the walk. Nested tweens are left to their sequence.
std::vector<Tween> TweensOf(const Owner* target) {
    std::vector<Tween> found;
    for (const auto& tween : playing) {
        if (tween->target.Is(target) && IsFree(*tween))
            found.push_back(TweenState::Handle(tween));
    }
    return found;
}

} // namespace

std::shared_ptr<TweenState> TweenState::Make(const Owner* target, float seconds) {
    const auto& tween = playing.emplace_back(std::make_shared<TweenState>());
    tween->target = Life(target);
    tween->duration = seconds > 0 ? seconds : 0;
    return tween;
}

double TweenState::TotalLength() const {
    // The delay passes once, not before each loop: a delay of 0.5 and three loops of 1 make 3.5.
    return loops == Tween::forever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::Seek(double newTime, bool quietly) {
    // Going backwards raises no callbacks. This has to be compared before the time is overwritten.
    quietly = quietly || newTime < time;
    time = newTime;
    const double played = time - delay + timeSlack;
    if (!IsAlive() || (played < 0 && !begun))
        return;

    // Reset and Kill raise the count. Once it differs, the state below is no longer this call's to
    // change, so each step that can run foreign code is followed by a check.
    const int interruptionsBefore = interruptions;
    const auto tell = [&](Tween::Moment moment) {
        if (!quietly && interruptions == interruptionsBefore)
            Notify(moment);
        return interruptions == interruptionsBefore;
    };

    if (!std::exchange(begun, true) && !tell(Tween::Moment::Start))
        return;
    // The start is read when the tween first begins, not when it is made, so one that follows
    // another picks up where that left the value. It happens once, or a relative end would move on
    // with each restart.
    if (read && !std::exchange(hasStartValue, true)) {
        from = read();
        to += relative ? from : Value(0);
    }

    const int limit = loops == Tween::forever ? std::numeric_limits<int>::max() : loops;
    // With a duration of 0.5, a time of 1.2 after the delay makes two loops due, and 0.2 is left
    // for the third. A tween of no duration does one loop a call, so an endless one cannot hang
    // here.
    const int loopsDue = duration > 0 ? std::clamp(ToInt(played / duration), 0, limit) : std::min(loopsDone + 1, limit);
    // A time that went back takes loops back as well, so a finished child can run in reverse
    // within a sequence.
    loopsDone = std::min(loopsDone, loopsDue);
    if (loopsDone == limit)
        return;
    while (loopsDone < loopsDue) {
        // Every loop passed is shown at its end, even when one long frame spans several. The last
        // one tells Update, LoopEnd and Complete, in that order.
        Show(loopsDone, duration, quietly);
        const bool isLast = loopsDone + 1 == limit;
        if ((isLast && !tell(Tween::Moment::Update)) || interruptions != interruptionsBefore)
            return;
        ++loopsDone;
        // The next loop starts the children afresh, but a yoyo plays them backwards from where
        // they are.
        if (!isLast && loopKind != Loop::Yoyo)
            RewindChildren();
        if (!tell(Tween::Moment::LoopEnd))
            return;
    }

    complete = loopsDone == limit;
    if (!complete)
        Show(loopsDone, std::max(0.0, time - delay - loopsDone * duration), quietly);
    tell(complete ? Tween::Moment::Complete : Tween::Moment::Update);
}

void TweenState::Show(int loop, double elapsed, bool quietly) {
    const bool backwards = loopKind == Loop::Yoyo && loop % 2 == 1;
    const auto linear = static_cast<float>(duration > 0 ? elapsed / duration : 1);
    const float t = backwards ? 1 - linear : linear;
    const double progress = curve ? (*curve)(t) : Evaluate(ease, t);

    if (write && IsAlive()) {
        // From 0 to 10 in loop 2, halfway through, the mix is at 2.5 and gives 25.
        const double laps = loopKind == Loop::Incremental ? loop : 0;
        write(shape ? shape(*this, progress) : glm::mix(from, to, progress + laps));
    }

    // Where children overlap, the one nearest to the moment shown must write last.
    const double inner = std::clamp(progress, 0.0, 1.0) * duration;
    const int interruptionsBefore = interruptions;
    for (size_t step = 0; step < children.size() && interruptions == interruptionsBefore; ++step) {
        // A copy, as a callback may add children and move the list.
        const Child child = children[backwards ? children.size() - 1 - step : step];
        const double local = std::min(inner - child.at, child.tween->TotalLength());
        // A child that has not begun waits for its time; one that has begun is sought only when
        // its time changes, so one resting at its end costs nothing.
        if (!child.tween->begun ? local > -timeSlack : std::max(local, 0.0) != child.tween->time)
            child.tween->Seek(std::max(local, 0.0), quietly);
    }
}

void TweenState::RewindChildren() {
    // Last to first, so that where several children wrote the same value, the start of the
    // earliest is what remains.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (child->tween->begun)
            child->tween->Reset();
    }
}

void TweenState::Reset() {
    // Makes a Seek that is under way on this tween give up instead of counting on from the old
    // loops.
    ++interruptions;
    if (hasStartValue && IsAlive())
        write(from);
    RewindChildren();
    time = 0;
    loopsDone = 0;
    begun = complete = false;
}

void TweenState::Kill() {
    if (!IsAlive())
        return;
    // Set before the callback runs, so that a Kill from within it finds nothing left to do. The
    // value stays where it is.
    killed = true;
    ++interruptions;
    Guarded([this] { Notify(Tween::Moment::Kill); });
    for (const Child& child : children)
        child.tween->Kill();
}

void TweenState::Notify(Tween::Moment moment) const {
    callbacks[static_cast<size_t>(moment)]();
}

template <class F>
Tween Tween::With(F change) const {
    if (const auto tween = state.lock(); tween && tween->IsAlive())
        change(*tween);
    return *this;
}

Tween Tween::Sequence(const Owner* owner) {
    // Linear, so that the children's time runs evenly unless the sequence is given an ease.
    return Tween(TweenState::Make(owner, 0)).Eased(Ease::Linear);
}

Tween Tween::Append(const Tween& tween) const {
    return With([&](TweenState& sequence) {
        // Join uses the same moment until the next append: after appending A of 1 second, a joined
        // B starts at 0 with it, and an appended C at 1.
        sequence.lastAppendedAt = sequence.duration;
        Join(tween);
    });
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenState& sequence) { sequence.Adopt(sequence.lastAppendedAt, tween.state.lock()); });
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    return With([&](TweenState& sequence) { sequence.Adopt(atSeconds, tween.state.lock()); });
}

void TweenState::Adopt(double at, const std::shared_ptr<TweenState>& child) {
    if (!child)
        return;
    // An endless child would make the length of the sequence infinite.
    if (write || child->loops == Tween::forever)
        throw std::logic_error("Only a sequence takes other tweens, and only ones that end");
    // From here on Update passes the child by, so its own pause and choice of clock no longer
    // steer it.
    child->nested = true;
    // The child's delay becomes part of its place, and is not waited for twice.
    at += std::exchange(child->delay, 0);
    // Among children at the same moment the one added last comes last, and so writes last when
    // playing forwards.
    children.insert(std::ranges::upper_bound(children, at, {}, &Child::at), {at, child});
    // The length is taken now; loops given to the child later do not stretch the sequence.
    duration = std::max(duration, at + child->TotalLength());
}

Tween Tween::AppendInterval(float seconds) const {
    return With([=](TweenState& sequence) {
        // A tween joined after the interval starts with it, not behind it.
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += seconds > 0 ? seconds : 0;
    });
}

Tween Tween::Eased(Ease ease) const {
    return With([=](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
    // Show prefers a curve to a named ease, whichever was set last.
    return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return With([=](TweenState& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Loops(int count, Loop kind) const {
    return With([=](TweenState& tween) {
        // A negative count means forever, and 0 counts as 1.
        tween.loops = count < 0 ? forever : std::max(count, 1);
        tween.loopKind = kind;
    });
}

Tween Tween::Relative() const {
    return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::Unscaled() const {
    return With([](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::Kept() const {
    return With([](TweenState& tween) { tween.kept = true; });
}

Tween Tween::EndsWith(const Owner* owner) const {
    return With([=](TweenState& tween) { tween.scope = Life(owner); });
}

Tween Tween::On(Moment moment, Callback<> callback) const {
    return With([&](TweenState& tween) { tween.callbacks[static_cast<size_t>(moment)] = std::move(callback); });
}

Tween Tween::Pause() const {
    return With([](TweenState& tween) { tween.paused = true; });
}

Tween Tween::Play() const {
    return With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Rewind() const {
    With([](TweenState& tween) { tween.Reset(); }).Pause();
}

void Tween::Restart() const {
    With([](TweenState& tween) { tween.Reset(); }).Play();
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        // An endless tween has no end to jump to. For others the delay and the loops still to come
        // are passed at once with their callbacks, even while paused.
        if (tween.loops != forever && !tween.complete)
            Advance(tween, tween.TotalLength());
    });
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.Kill(); });
}

void Tween::SetEndValue(Vec2 value) const {
    // Shows from the next write on. A relative tween that has not begun still adds its start to
    // this.
    With([=](TweenState& tween) { tween.to = TweenState::Value(value.x, value.y, 0, 0); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive() && !tween->paused && !tween->complete;
}

bool Tween::IsComplete() const {
    const auto tween = state.lock();
    return tween && tween->complete;
}

Wait Tween::operator co_await() const {
    // Anything that stops it playing ends the wait: completion, a kill, but also a pause.
    return {RoutinePhase::Update, [tween = *this] { return !tween.IsPlaying(); }};
}

void Tween::KillAll(const Owner* target) {
    for (const Tween& tween : TweensOf(target))
        tween.Kill();
}

void Tween::CompleteAll(const Owner* target) {
    for (const Tween& tween : TweensOf(target))
        tween.Complete();
}

bool Tween::IsTweening(const Owner* target) {
    return std::ranges::any_of(TweensOf(target), [](const Tween& tween) { return tween.IsPlaying(); });
}

void Tweens::Update() {
    // Tweens that callbacks make on the way wait for the next update.
    for (size_t index = 0, count = playing.size(); index < count; ++index) {
        TweenState& tween = *playing[index];
        if (IsFree(tween) && !tween.paused && !tween.complete)
            Advance(tween, tween.time + (tween.unscaled ? Time::RealDelta() : Time::Delta()));
    }
    std::erase_if(playing, [](const auto& tween) { return !IsFree(*tween); });
}

void Tweens::Clear() {
    // Drops the tweens without raising their Kill callbacks.
    playing.clear();
}
