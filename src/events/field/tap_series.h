#pragma once

#include "engine/tween/tween.h"

// Counts quick taps on one creature. Fifteen in a row start a combo, which doubles the next five.
class TapSeries : public Owner {
public:
    // Call it after the tap has been paid. True when this one starts the combo.
    bool Count(int idCreature);
    bool IsComboRunning() const;

private:
    int idClickingCreature = 0;
    int countCreatureClick = 0;
    Tween timeOut;
};
