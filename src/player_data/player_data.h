#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <optional>

class PlayerAchievementDataWrapper;
class PlayerPlanetsDataWrapper;
class PlayerProgressDataWrapper;
class PlayerResourcesDataWrapper;
class PlayerStatisticDataWrapper;
class PlayerTimersDataWrapper;
class PlayerVideoAdsDataWrapper;
class PlayerVideoAdsDataWrapper;
class SaveManagerBase;
struct AndroidCloudSaveModel;
struct SaveData;

// The root of the player's state: it loads the save documents, builds the wrappers through which the game reads and
// changes them, and saves.
class PlayerData {
public:
    // Starting up, in this order. After a failure, which is logged and leads to the report screen, both answer false
    // and nothing is ever written: loading must stop there.
    static bool LoadSaves();
    static bool Init();
    static bool IsInited();
    // Throws, naming the fault, where documents that could be read make no sense to play, as loading would; it warns
    // of what loading would mend. Changes nothing, so that a copy from elsewhere can be checked before it is stored.
    static void CheckSave(const AndroidCloudSaveModel& documents);

    // A handler that is added when the data is already there runs at once, and is not kept.
    class InitedEvent : public Event<> {
    public:
        template <class O, class F>
        void Add(const O& owner, F function) {
            IsInited() ? Callback<>(owner, std::move(function))() : Event::Add(owner, std::move(function));
        }
        template <class F>
        void Hook(const Owner* owner, F function) {
            if (!Holds(owner, function))
                Add(owner, function);
        }
    };
    static inline InitedEvent PlayerDataInitedEvent;

    // The wrappers, in the order Init builds them. Asking for one that does not exist yet throws.
    static PlayerStatisticDataWrapper& DataStatistic();
    static PlayerProgressDataWrapper& DataProgress();
    static PlayerResourcesDataWrapper& DataResources();
    static PlayerTimersDataWrapper& DataTimers();
    static PlayerVideoAdsDataWrapper& DataVideoAds();
    static PlayerPlanetsDataWrapper& DataPlanets();
    static PlayerAchievementDataWrapper& DataAchievement();

    // Stores all documents in one write, and on request uploads the cloud copy too. Does nothing during a tutorial
    // lesson, so that a lesson that is cut short starts over.
    static void Save(bool forceSaveToCloud = false);
    // A save has reached the disk, with all that had happened before it. It tells only those that were listening when
    // that save was made.
    static inline Event<> SavedEvent;
    // A save could not reach the disk. What it held waits for the next one, which tries again.
    static inline Event<> SaveFailedEvent;
    // The save manager tells how a save went, and the matching event is raised.
    // `listening` is SavedEvent as it was when that save was made.
    static void ReportSave(bool reachedTheDisk, const Event<>& listening);
    // The last save that was tried failed.
    static bool IsSaveFailing();
    // Off while a cloud copy is being restored.
    static inline bool CanSaving = true;

    static SaveManagerBase& GetSaveManager();
    static uint32_t GetCountSaves();
    // Server seconds; -1 before the first save. Setting it on the server's time notes the boot clock too.
    static double GetSyncTimeOfLastSave();
    static void SetSyncTimeOfLastSave(double time);
    // How long ago the time of the last save was set, by the machine's boot clock; none where that cannot tell.
    static std::optional<double> BootSecondsSinceLastSave();
    static double GetTimeOfFirstSave();
    static void SetTimeOfFirstSave(double time);

    // A rewarded video is on screen.
    static inline bool IsRewardShowing = false;
    static inline bool IsStoreBoxAvailable = true;

    // For development tools and tests; the game itself never tears its data down.
    static void Destroy();
    static void DestroyWrappers();
    static void ClearSaves();
    static void ClearAllSaves();
    // The flags above as a new run of the game finds them.
    static void ForgetRun();
    // Like Save, but hands the documents to the export tool and stores nothing.
    static void SafeWithSaveLoaderPlugin();
};
