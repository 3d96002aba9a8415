#pragma once

#include "engine/core/event.h"

#include <string>

// Signs in to the games service, and moves the cloud copy to and from one of its saved-game slots. Every failure is
// logged and dropped: the cloud never harms the local save.
class SocialServicesInitializer {
public:
    static void Init();
    static bool IsAuthenticated();
    // Init found the player already signed in.
    static inline Event<> AuthenticatedEvent;

    // Uploads a cloud copy, unless the player is signed out and `force` is false. The first upload chooses the slot.
    static void Save(std::string data, bool force);
    // The copy that was handed in last.
    static const std::string& GetSavesFromCloud();

    // Replaces the stored documents by those of a slot and quits, so that the next start loads them. Nothing is saved
    // meanwhile.
    static void LoadFromSlot(const std::string& fileName);
    // Ends a restore, and lets the game save again.
    static void CancelLoading();
    // A restore came to nothing, and the game goes on as it was.
    static inline Event<> LoadFailedEvent;

    // Forgets the slot and the last copy, as a new process would.
    static void Reset();
};
