#pragma once

#include "engine/tween/tween.h"

#include <glm/vec4.hpp>

#include <array>
#include <optional>

// A tween behind its handles. A plain one has `read` and `write`; a sequence has children.
struct TweenState {
    // Wide enough for a colour, exact enough for a count of coins.
    using Value = glm::dvec4;

    struct Child {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    // Adds a tween to those that play.
    static std::shared_ptr<TweenState> Make(const Owner* target, float seconds);
    static Tween Handle(const std::shared_ptr<TweenState>& state) { return Tween(state); }

    bool IsAlive() const { return !killed && target.IsAlive() && (!scope || scope->IsAlive()); }
    double TotalLength() const;

    // Moves to a time counted from before the delay. Only moving forward, and not quietly, calls back.
    void Seek(double newTime, bool quietly);
    void Adopt(double at, const std::shared_ptr<TweenState>& child);
    void Reset();
    void Kill();

    Life target;
    std::optional<Life> scope;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool relative = false;
    bool unscaled = false;
    bool kept = false;
    std::array<Callback<>, 5> callbacks;

    std::function<Value()> read;
    std::function<void(const Value&)> write;
    // The value at an eased progress, where that is no straight line from `from` to `to`.
    std::function<Value(const TweenState&, double progress)> shape;
    Value from{0};
    Value to{0};

    std::vector<Child> children;
    double lastAppendedAt = 0;

    double time = 0;
    int loopsDone = 0;
    bool hasStartValue = false;
    bool begun = false;
    bool complete = false;
    bool paused = false;
    bool killed = false;
    bool nested = false;
    // Counts restarts and kills, so that a seek notices when a callback has pulled the rug.
    int interruptions = 0;

private:
    void Show(int loop, double elapsed, bool quietly);
    void RewindChildren();
    void Notify(Tween::Moment moment) const;
};
