#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class Image;
class Text;

// Makes picture cards of creatures and planets, and hands them to the share sheet. The main screen has the one.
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
};
