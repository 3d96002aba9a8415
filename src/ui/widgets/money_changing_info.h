#pragma once

#include "engine/scene/node.h"

class Text;

// A "+N" that floats away from where something was earned.
class MoneyChangingInfo : public Component {
public:
    void Fields(Binder& b) override;

    void SetMoneyValueText(std::string_view value);
    virtual void StartAnimation() = 0;

protected:
    Ref<Text> moneyValueText;
    Ref<Group> canvasGroup;
};

// Rises, fades and destroys its node.
class CoinsFromMoneyBoxInfo : public MoneyChangingInfo {
public:
    void StartAnimation() override;
};
