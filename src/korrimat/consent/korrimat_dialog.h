#pragma once

#include "engine/scene/component.h"

class Text;

// The SDK's own message, with one button. It needs nothing of the game's popups.
class KorrimatDialog : public Component {
public:
    // Made when there is none.
    static KorrimatDialog& Instance();

    void Fields(Binder& b) override;

    void Show(std::string title, std::string message, std::string buttonText);
    void Hide();

private:
    void OnCreate() override;

    static inline Ref<KorrimatDialog> instance;

    Ref<Text> header;
    Ref<Text> text;
    Ref<Text> button;
};
