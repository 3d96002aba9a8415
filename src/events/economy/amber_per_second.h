#pragma once

#include "engine/core/event.h"

class EventDataWrapper;

// What the creatures on an event's field earn each second. Read it as a number.
class AmberPerSecond {
public:
    explicit AmberPerSecond(const EventDataWrapper& data) : data(data) {}

    // The income is 0 until the first call.
    void Calculate();
    Event<> OnAmberPerSecondChangedEvent;

    operator double() const { return amberPerSecond * GetAmberBonusFactor(); }
    // 2 while the New Year's magic snow falls, else 1.
    static double GetAmberBonusFactor();

private:
    const EventDataWrapper& data;
    double amberPerSecond = 0;
};
