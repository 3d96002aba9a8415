#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

class Image;
class Text;

// The music and sound switches as a plain panel, for a screen that has no popups.
class SettingsController : public Component {
public:
    void Fields(Binder& b) override;

    void ToggleMusic();
    void ToggleSound();
    void Close() { SetActive(false); }

private:
    void OnEnable() override { Show(); }
    void Show();
    void ShowSwitch(Image& button, Text& state, float volume) const;

    Ref<Text> SoundState;
    Ref<Text> MusicState;
    Ref<Image> ButtonSound;
    Ref<Image> ButtonMusic;
    Sprite ActiveSprite;
    Sprite DisableSprite;
};
