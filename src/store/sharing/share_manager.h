#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class Image;
class Text;
struct Pixels;

// Makes picture cards of creatures and planets, and hands them to the share sheet.
class ShareManager : public Component {
public:
    void Fields(Binder& b) override;

    // Each begins a card, which replaces the last. Subscribe first: the event brings it a few frames later.
    static void CreateCartOfCreature(int idCreature);
    static void CreateCardOfCreature(Sprite sprite, std::string name);
    static void CreatePlanetLevelCard(int idPlanet, int level);
    static inline Event<Sprite> ShareTexturePreparedEvent;
    static Sprite GetActualSprite();

    // `title` is a text key. The callback comes only if the player did share, or stayed in the sheet for a while.
    // Sharing the last card pays a minute's income, and calls back when that has been shown; other pictures pay
    // nothing.
    static void Share(std::string_view title, std::string message, Callback<> callBack);
    static void Share(std::string_view title, std::string message, const Sprite& picture, Callback<> callBack);
    static constexpr double rewardSeconds = 60;

    // Makes a card's half-transparent edges solid, because the apps that it goes to may not blend them.
    static void Solidify(Pixels& pixels);

private:
    // Made when the first card of a screen is asked for.
    static ShareManager& Current();
    Routine GenerateCardTexture();

    static inline Ref<ShareManager> current;

    Ref<Node> card;
    Ref<Image> creatureImage;
    Ref<Text> nameCreature;
    Sprite actualSprite;
};
