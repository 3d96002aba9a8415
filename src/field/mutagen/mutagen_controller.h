#pragma once

#include "engine/scene/node.h"

class Cat;
class ImprovementDataItemWrapper;
class IndicatorProgress;
class Mutagen;
struct CreatureItem;

// Once its upgrade is bought, sends a drop of mutagen to the first region every so often. The creature that gets it
// showers coins for a few seconds. The static functions do nothing without a main screen.
class MutagenController : public Component {
public:
    void Fields(Binder& b) override;

    // Shows the recharge indicator if the current planet has the upgrade.
    static void Refresh();

    // The drop. It is hidden while the region changes, and comes back where it lay.
    static void SendMutagen();
    static void HideMutagen();
    static void ShowMutagen();

    // Following the mutant: on and off the field, and into the creature that it merges to.
    static void CreatureIsAppeared(Cat& creature);
    static void CreatureIsDisappeared(Cat& creature);
    static void SetNewCreature(std::shared_ptr<CreatureItem> creatureItem);

    // For development: the next drop comes at once.
    static void TestSetTimerToZero();

private:
    void OnCreate() override;
    void OnStart() override;

    void FollowCurrentPlanet();
    void SetTimerToNewValue();
    void TimerTillComplite();

    void CreatureBecameMutant(Cat& creature);
    bool ShowsMutant(const Cat& creature) const;
    void GiveCoin();
    void EndMutation();

    static inline Ref<MutagenController> current;

    Ref<Mutagen> mutagenObject;
    Ref<IndicatorProgress> mutagenProgress;
    Ref<ImprovementDataItemWrapper> improvementData;
    float timer = 0;
    float fullTimer = 0;

    std::shared_ptr<CreatureItem> mutantCatSaveData;
    Ref<Cat> mutantCatObject; // Null while the mutant is not on show.
    int idMutantPlanet = 0;
    Scope mutation;
};
