#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "korrimat/localization/system_language.h"

#include <vector>

// Shows, in its node's image, the picture for the player's language: the Russian one, or else the English one.
class LocalizeImage : public Component {
public:
    void Fields(Binder& b) override;
    void UpdateImage();

    // The languages and their pictures, pair by pair.
    const std::vector<SystemLanguage>& Languages() const { return languages; }
    const std::vector<Sprite>& Sprites() const { return sprites; }
    // The place of the language's pair, or -1.
    int HasTranslations(SystemLanguage language) const;
    std::vector<SystemLanguage> GetNotLocalizedLanguages() const;

    // Without arguments it adds an empty pair for Russian, or else for the first language that has none.
    void AddLanguage();
    void AddLanguage(SystemLanguage language, Sprite sprite);
    void RemoveLanguage(SystemLanguage language);

    // For a language without a pair.
    Sprite defaultSprite;

private:
    void OnBound() override { sprites.resize(languages.size()); }
    void OnCreate() override;
    void OnEnable() override { UpdateImage(); }

    std::vector<SystemLanguage> languages;
    std::vector<Sprite> sprites;
};
