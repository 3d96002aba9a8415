#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class Text;

// How many times over a creature pays. Only an event's amber is ever quadrupled.
enum class TypeMoneyBoost { X1 = 0, X2 = 1, X4 = 2 };

// A "+48" beside a coin, which rises from a creature and fades. It pays nothing itself. Its layouts are
// main/coin_label and, for a word without a coin, main/combo_word.
class CoinObjectScript : public Component {
public:
    void Fields(Binder& b) override;

    // At a point of the world. For an event it shows the event's amber in place of the planet's coin.
    void Show(Vec2 position, std::string coinsTextString, TypeMoneyBoost typeMoneyBoost, bool isForEvent = false);
    // Called when it has played.
    Callback<CoinObjectScript&> CoinShowedAction;

    // Before Show: larger and slower, for a critical tap.
    void SetX25ClickAnimation() { isX25 = true; }

    // After Show: the colours of a doubling, a critical tap and a mega tap, which also has a coin of its own.
    void SetX2ClickEffect();
    void SetX25ClickEffect();
    void SetX10ClickEffect();

private:
    void ShowIcon(TypeMoneyBoost boost, bool isForEvent);
    void StartShowHowMuchCoins();
    void Reset();

    Ref<Group> coinInfoObject;
    Ref<Text> coinsText;
    Ref<Image> coinIcon;
    Sprite x10CoinsSprite;
    Vec2 coinIconSize{0.375f};
    Vec2 x2CoinIconSize{0.5625f};

    bool isX25 = false;
    Tween showing;
};
