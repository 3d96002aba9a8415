#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "korrimat/localization/system_language.h"

class Image;
class Text;

// Makes its node's button open the settings.
class SettingsButton : public Component {
public:
    // Does nothing while they are open.
    static void OpenSettings();

private:
    void OnCreate() override;
};

// Makes its node's button a switch that says whether it is on, and is grey when it is not.
class ToggleButton : public Component {
public:
    void Fields(Binder& b) override;

    // A press only raises the event; whoever hears it tells the switch what to show.
    void PressButton() { ToggleEvent.Raise(); }
    Event<> ToggleEvent;
    void Toggle(bool status);

private:
    Ref<Text> statusText;
    std::string onStatusTextKey = "on";
    std::string offStatusTextKey = "off";
    Ref<Image> icon;
    Sprite onIcon;
    Sprite offIcon;
};

// Makes its node's button stand for one language, and light up while that is the player's.
class LanguageButton : public Component {
public:
    void Fields(Binder& b) override;

    void PressButton() { OnChangeLanguageEvent.Raise(language); }
    Event<SystemLanguage> OnChangeLanguageEvent;
    void SetButtonState(SystemLanguage currentLanguage);

private:
    SystemLanguage language = SystemLanguage::English;
    Sprite activeSprite;
    Sprite inactiveSprite;
};
