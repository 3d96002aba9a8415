#pragma once

// Values that many features share.
namespace Constants {

// The field.
inline constexpr int MaxNumberOfObjectsInRegion = 16;
inline constexpr int CreaturesInEachRegion = 6;
inline constexpr int MaxNumberOfRegion = 5;
inline constexpr int EpicLevelFrequency = 5;
inline constexpr float RadiusOfMergeCats = 4;
inline constexpr float BaseScaleFactor = 0.276f;
inline constexpr float ChanceOfStartCatLevel = 0.2f;

// Seconds.
inline constexpr float TimeOfChangingBackgrounds = 0.5f;
inline constexpr float CONTEXT_TUTOR_DELAY = 120;
inline constexpr double DoubleCoinsTime = 7200;

inline constexpr float SoundVolumeMax = 1;
inline constexpr float MusicVolumeMax = 0.3f;

// Products.
inline constexpr char OfferPurchaseName[] = "offernoads";
inline constexpr char NoAdsPurchaseName[] = "noads";
inline constexpr char sharePricePurchaseName[] = "sharePrice";
inline constexpr char ZizorUvOvovezuFirstOffer[] = "revuzoevent.offer1";
inline constexpr char ZizorUvOvovezuSecondOffer[] = "revuzoevent.offer2";

inline constexpr int VersionSaveData = 6;

// Preference keys. Players' progress is stored under them, so even the misspelled ones stay.
inline constexpr char PrefsSaveKey[] = "Data";
inline constexpr char PrefsPlayersHistorySaveKey[] = "PlayersHistoryData";
inline constexpr char PrefsExperimentDataSaveKey[] = "ExperimnetDataSaveKey";
inline constexpr char PrefsGameEventSystemDataSaveKey[] = "GameEventSysyemDataSaveKey";
inline constexpr char PrefsDoubtfulSaveKey[] = "DoubtfulData";
inline constexpr char AmplitudeIdSaveKey[] = "amplitudeId";
inline constexpr char AmplitudePossibilitySendIdSaveKey[] = "AmplitudePossibilitySend";
inline constexpr char IsTrafficInfoSentKey[] = "TrafficWasSent";

// The cloud: what its keys begin with where it is a key-value store, and the first slot's name where it has slots.
inline constexpr char IosPrefixKey[] = "KORRIMAT_CLOUD_";
inline constexpr char AndroidCloudSave[] = "GPG_Data";

} // namespace Constants
