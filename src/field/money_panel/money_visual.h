#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "player_data/money.h"

class MoneyVisual;
class Text;

// A label that is to count from one amount to another.
struct DataForAnimateValues {
    Ref<MoneyVisual> moneyVisual;
    float ValueFrom = 0;
    float ValueTo = 0;
};

// An amount or a price beside its currency's picture: <MoneyVisual icoMoney="@Icon" valueMoney="@Label"/>.
class MoneyVisual : public Component {
public:
    void Fields(Binder& b) override;

    // A number gets its digits grouped by three.
    void SetValue(std::string value, Color colorText = Color::White());
    void SetValue(int value, Color colorText = Color::White());
    void SetText(std::string value);
    void SetColorText(Color color);

    // An icon that is not shown keeps its place. Coins are the current planet's.
    void SetMoneyType(TypeMoney typeMoney, bool showIco = true);
    Sprite GetNeedSprite(TypeMoney typeGoods) const;

    // Counts several labels at once, and tells `stepMethod` how far it has got, from 0 to 1.
    static Tween GetLerpTextTween(float time, std::vector<DataForAnimateValues> data,
                                  std::function<void(float)> stepMethod = nullptr);

private:
    Sprite diamondSprite{"icons/diamond"};
    Ref<Image> icoMoney;
    Ref<Text> valueMoney;
};
