/*
 * Shows an amount beside its currency's icon, and counts several such labels with one tween. Whole
 * numbers are grouped and passed on to the text overload, and the tween writes through SetText as
 * well, so the label's text is set in one place.
 */
#include "field/money_panel/money_visual.h"

#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(MoneyVisual);

namespace {

// 1234567 becomes "1,234,567".
std::string Grouped(int value) {
    return Format("{0:#,##0}", value);
}

} // namespace

void MoneyVisual::Fields(Binder& b) {
    b("diamondSprite", diamondSprite)("icoMoney", icoMoney)("valueMoney", valueMoney);
}

void MoneyVisual::SetValue(std::string value, Color colorText) {
    SetText(std::move(value));
    SetColorText(colorText);
}

void MoneyVisual::SetValue(int value, Color colorText) {
    SetValue(Grouped(value), colorText);
}

void MoneyVisual::SetText(std::string value) {
    valueMoney->SetText(std::move(value));
}

void MoneyVisual::SetColorText(Color color) {
    valueMoney->color = color;
}

void MoneyVisual::SetMoneyType(TypeMoney typeMoney, bool showIco) {
    icoMoney->SetSprite(GetNeedSprite(typeMoney));
    icoMoney->SetAlpha(showIco ? 1 : 0);
}

Sprite MoneyVisual::GetNeedSprite(TypeMoney typeGoods) const {
    // The planet is looked up at the call, so an icon already set does not follow a change of
    // planet. Kinds other than coins and diamonds get an empty sprite.
    if (typeGoods == TypeMoney::Coin)
        return PlanetsDB::GetCoinSprite(PlayerData::DataPlanets().GetIdCurrentPlanet(), "coin");
    return typeGoods == TypeMoney::Diamond ? diamondSprite : Sprite();
}

Tween MoneyVisual::GetLerpTextTween(float time, std::vector<DataForAnimateValues> data,
                                    std::function<void(float)> stepMethod) {
    // It ends with the first of its labels.
    const Owner* owner = data.empty() ? Application() : data.front().moneyVisual.Get();
    // The list is captured by value, because the tween outlives this call.
    return Tween::Value(owner, 0, 1, time, [data, stepMethod](double value) {
        const auto progress = static_cast<float>(value);
        if (stepMethod)
            stepMethod(progress);
        // From 0 to 5, halfway gives 2.5, which is shown as 2. Null labels are skipped.
        for (const auto& [label, from, to] : data) {
            if (label)
                label->SetText(Grouped(ToInt(std::floor(Lerp(from, to, progress)))));
        }
    });
}
