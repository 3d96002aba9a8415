#pragma once

#include "engine/scene/layout.h"
#include "experiments/new_year/drops/special_currency_object.h"

struct NewYearFeaturesModel;

// The New Year currency's drops on the main field. While the season runs and the player has joined it, a drop is
// charged every few minutes for a region of one planet, drawn for this session, until enough lie about. A drop for
// the region on show falls in; the rest are counted in the save and are laid out when their region is shown.
class SpecialCurrencyController : public Component {
public:
    void Fields(Binder& b) override;

    // Null until the main field has one.
    static Ref<SpecialCurrencyController> Instance() { return instance; }

    // Does nothing outside the season, or a second time.
    void Init();

    // The main field's changes of region: the new region's drops, and the old ones faded out first.
    void LoadCreatedObjectsAtRegion(int regionIndex);
    void HideCurrencyObjects(float timeHidding);
    void DeactivateAllCapsules();

    // Counts a drop for the planet; in which region, it draws among those that are open and that the record holds,
    // and a planet that has no record yet is given one first. None for a planet that the table lacks.
    static std::optional<int> AddDrop(NewYearFeaturesModel& model, int planetId, int openedRegions);
    // How many drops an absence brings at once: one a charge, and no more than there is room for.
    static int CountMissedDrops(double secondsAway, double chargeTime, int stored, int most);

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void InitLate();

    void GenerateSpecialCurrency();
    void CreateMissedCurrencyObjects(double timeOfAbsenceInSec);

    void SendObject(Vec3 position, bool withAnim);
    Ref<SpecialCurrencyObject> GetCurrencyObject();
    void CreateObject();
    void DestroyCurrencyObject(Ref<SpecialCurrencyObject> drop);
    void OpenCurrencyObject(Ref<SpecialCurrencyObject> drop);
    static void CurrencyObjectOpened(int planetId, int regionId);

    static inline Ref<SpecialCurrencyController> instance;

    Layout objectPrefab;
    int numberOfCurrencyObjects = 10;

    std::vector<Ref<SpecialCurrencyObject>> poolObjects;
    std::vector<Ref<SpecialCurrencyObject>> activeObjects;
    bool isInited = false;
    bool isActiveEvent = false;
    int dropPlanetId = 0;
};
