#pragma once

#include "engine/core/event.h"
#include "game_data/race.h"

#include <string>

// Loads the bundles of planets and races when the game needs their pictures, and lets them go when nothing does.
// Every request raises its event exactly once, on a later step and never inside the call, even if it had nothing to do.
class ResourcesManager {
public:
    static void Init();

    // The scenery of one of the player's planets and the creatures of its race and ancestors. A planet whose bundle
    // must be downloaded may end in FailedLoadingEvent instead.
    static void LoadNewPlanetResources(int idNewPlanet);
    static inline Event<> PlanetResourcesLoadedEvent;
    static inline Event<> FailedLoadingEvent;

    // Gives up the same for the current planet, or for any.
    static void UnloadOldPlanetResources();
    static void UnloadPlanetResources(int idPlanet);
    static inline Event<> PlanetResourcesUnloadedEvent;

    // One race for a screen that shows it. Each load is matched by an unload; Simple, once loaded, stays.
    static void LoadCreatures(TypeRace race);
    static void UnloadCreatures(TypeRace race);
    static inline Event<> CreaturesResourcesLoadedEvent;

    // The races that an evolution choice offers.
    static void LoadChooseCreatures(TypeRace first, TypeRace second, TypeRace third = TypeRace::None);
    static inline Event<> ChooseCreaturesResourcesLoadedEvent;

    // Raised with "creatures" whenever the pictures of another race have arrived.
    static inline Event<const std::string&> NewCreaturesLoadedEvent;

    static bool IsSomethingLoading();
    // How far the running loads are, from 0 to 1; 1 when there is none.
    static float GetProcessOfLoading();
};
