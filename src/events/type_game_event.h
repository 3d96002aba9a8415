#pragma once

// The timed game events. The numbers are stored in saves.
enum class TypeGameEvent {
    ZizorUvOvovezu = 0,
    BugsWorld = 1,
    Ocean = 2,
    Avian = 3,
    Halloween = 4,
    NewYear2020 = 5,
    FantasyForest = 6,
};
