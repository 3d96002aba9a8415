#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game_data/race.h"

#include <vector>

class CreatureFromAssetBundle;
class Image;
class Text;

// One creature's card: in colour once it is discovered, and a silhouette until then.
class CreatureWikiItem : public Component {
public:
    void Fields(Binder& b) override;

    int GetId() const;
    TypeRace GetTypeRace() const;
    void SetNewRace(TypeRace race);

    // Only the look; to hide the card, deactivate its node.
    void SetActive(bool isActive);
    bool IsOpened() const { return isOpened; }
    void OpenCreatureInfoPopup();

private:
    Ref<CreatureFromAssetBundle> creature;
    Ref<Image> creatureImage;
    Ref<Image> backgroundImage;
    Ref<Node> outline;
    Ref<Node> creatureGlow;
    Color creatureActiveColor;
    Color creatureInactiveColor;
    Color backgroundActiveColor;
    Color backgroundInactiveColor;
    bool isOpened = false;
};

// The heading of a region's cards, lit once one of them is opened.
class RegionWikiItem : public Component {
public:
    void Fields(Binder& b) override;

    int GetId() const { return idRegion; }
    TypeRace GetTypeRace() const { return typeRace; }
    void SetNewRace(TypeRace race) { typeRace = race; }

    // Writes the region's name.
    void Refresh();
    void SetActive(bool isActive);

private:
    int idRegion = 0;
    TypeRace typeRace = TypeRace::Simple;
    Ref<Text> text;
    Color activeTextColor;
    Color inactiveTextColor;
};

// A lantern on the tree of evolution and the branch that it hangs from, lit where the planet's life has gone.
class BranchWikiItem : public Component {
public:
    void Fields(Binder& b) override;

    int GetId() const { return idRegion; }
    // Simple past the end of its races.
    TypeRace GetTypeRace(int id) const;
    // Replaces the first of them.
    void SetTypeRace(TypeRace typeRace);

    void SetActive(bool isActive);

private:
    int idRegion = 0;
    std::vector<TypeRace> typeRaces;
    Ref<Image> regionImage;
    Ref<Image> branchImage;
    Color activeColor;
    Color inactiveColor;
    Sprite activeSprite;
    Sprite inactiveSprite;
};
