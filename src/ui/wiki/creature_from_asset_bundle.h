#pragma once

#include "engine/scene/component.h"
#include "game_data/race.h"

#include <map>
#include <optional>

class Image;

// A creature's picture in a race that may not be loaded. It fetches the race's bundle, fades in when that arrives,
// and lets it go with the last picture that asked for it.
class CreatureFromAssetBundle : public Component {
public:
    void Fields(Binder& b) override;

    int GetId() const { return firstId + idCreature; }
    TypeRace GetTypeRace() const { return typeRace; }
    void SetTypeRace(TypeRace race) { typeRace = race; }
    void SetDefaultAlpha(float value) { defaultAlpha = value; }

    void SetActualSprite();
    void SetActualSprite(int id, TypeRace race);
    // Shows or hides the image.
    void SetActive(bool value);

private:
    void OnCreate() override;
    void OnDestroy() override { ReleaseRace(); }

    void WaitForRace();
    void ReleaseRace();
    void CreaturesLoaded();

    // How many pictures hold each race that was loaded for them.
    static inline std::map<TypeRace, int> isRequestedLoading;

    Ref<Image> creatureImage;
    bool setOnAwake = false;
    // A layout that repeats a picture counts idCreature from firstId.
    int firstId = 0;
    int idCreature = 0;
    TypeRace typeRace = TypeRace::Simple;
    float defaultAlpha = 1;

    std::optional<TypeRace> heldRace;
    bool waiting = false;
    Scope fadingIn;
};
