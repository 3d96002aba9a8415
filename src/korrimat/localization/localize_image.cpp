/*
 * Chooses a picture by the current language and maintains the pairs it chooses from. The pairs lie
 * in two parallel lists, so a place found in `languages` is used in `sprites`, and both must
 * change together. The picture is renewed when the component is enabled and when the language
 * changes.
 */
#include "korrimat/localization/localize_image.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "korrimat/localization/localizator.h"

REGISTER_COMPONENT(LocalizeImage);

void LocalizeImage::Fields(Binder& b) {
    // The lists are bound separately and may differ in length; OnBound then fits `sprites` to
    // `languages`, so that each place found is valid in both.
    b("languages", languages)("sprites", sprites)("defaultSprite", defaultSprite);
}

void LocalizeImage::OnCreate() {
    Localizator::OnLanguageChanged.Add(this, &LocalizeImage::UpdateImage);
}

void LocalizeImage::UpdateImage() {
    const bool isRussian = Localizator::GetLanguage() == SystemLanguage::Russian;
    // Looks for one of two languages only: a German player gets the English picture even if there
    // is a German pair. Russian without a pair goes straight to defaultSprite, not to English.
    const int index = HasTranslations(isRussian ? SystemLanguage::Russian : SystemLanguage::English);
    if (const Ref<Image> image = node->Get<Image>())
        image->SetSprite(index < 0 ? defaultSprite : sprites[index]);
}

int LocalizeImage::HasTranslations(SystemLanguage language) const {
    const auto found = std::ranges::find(languages, language);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

std::vector<SystemLanguage> LocalizeImage::GetNotLocalizedLanguages() const {
    std::vector<SystemLanguage> missing = EnumValues<SystemLanguage>();
    std::erase_if(missing, [this](SystemLanguage language) {
        return language == SystemLanguage::Unknown || HasTranslations(language) >= 0;
    });
    return missing;
}

void LocalizeImage::AddLanguage() {
    const std::vector<SystemLanguage> missing = GetNotLocalizedLanguages();
    if (!missing.empty())
        AddLanguage(HasTranslations(SystemLanguage::Russian) < 0 ? SystemLanguage::Russian : missing.front(), {});
}

void LocalizeImage::AddLanguage(SystemLanguage language, Sprite sprite) {
    languages.push_back(language);
    sprites.push_back(std::move(sprite));
}

void LocalizeImage::RemoveLanguage(SystemLanguage language) {
    // Searches again after each removal because the places shift. With Russian at 0 and 1, place 0
    // is erased twice, and then -1 ends the loop.
    for (int index = HasTranslations(language); index >= 0; index = HasTranslations(language)) {
        languages.erase(languages.begin() + index);
        sprites.erase(sprites.begin() + index);
    }
}
