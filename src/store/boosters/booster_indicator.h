#pragma once

#include "engine/scene/component.h"
#include "game_data/kinds.h"

class BoosterTimer;
class Group;
class Text;

// Counts one kind of booster down on the main screen, and is hidden while none runs.
class BoosterIndicator : public Component {
public:
    void Fields(Binder& b) override;
    void Init();

    TypeBooster GetType() const { return boosterType; }
    // Ignored while it shows a timer already.
    void SetTimer(std::shared_ptr<BoosterTimer> timer);
    // Flashes.
    void SetAsImportant();

private:
    void OnLateUpdate() override;
    void Hide(TypeBooster type);

    TypeBooster boosterType = TypeBooster::Money2xTimer;
    Ref<Text> timerText;
    Ref<Group> highlightImage;

    std::shared_ptr<BoosterTimer> boosterTimer;
};
