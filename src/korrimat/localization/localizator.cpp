/*
 * Answers questions about texts and languages from one translation table, which is read from the
 * content at first use and then kept. Translate and the layouts share one lookup, which turns
 * Unknown into the current language: the stored choice or else the device's. A change of language
 * is stored first, then sets the style of numbers, and last raises the event on which components
 * renew what they show.
 */
#include "korrimat/localization/localizator.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "platform/device/locale.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"

namespace {

constexpr std::string_view tableFile = "translations.txt";
// Holds the enum's number. It is the absence of this key, not a stored Unknown, that means the
// player has not chosen.
const std::string forcedLanguageKey = "localizatorForceLanguage";

const TranslationTable& Texts() {
    // Without the file the table is built from an empty text and has no languages or rows, so
    // lookups find nothing instead of failing.
    static const TranslationTable table(Content::Find(tableFile) ? Content::Read(tableFile) : "");
    return table;
}

std::optional<std::string> LookUp(std::string_view key, SystemLanguage language) {
    const std::string* const text =
        Texts().FindText(key, language == SystemLanguage::Unknown ? Localizator::GetLanguage() : language);
    return text ? std::optional(*text) : std::nullopt;
}

// The constant exists for the sake of its initialiser, which gives the layouts their lookup during
// static initialisation. The table is not touched here; it is read when the first text is looked
// up.
const bool servesLayouts = [] {
    TextSource::lookUp = [](std::string_view key) { return LookUp(key, SystemLanguage::Unknown); };
    return true;
}();

} // namespace

std::string Localizator::Translate(std::string_view key, SystemLanguage language) {
    if (auto text = LookUp(key, language))
        return std::move(*text);
    if (!key.empty())
        Log::Fault("There is no text \"{}\"", key);
    return std::string(key);
}

std::string Localizator::Translate(std::string_view key, CaseType caseType, SystemLanguage language) {
    // For a key without a text this is the key itself, so the change of case below applies to it
    // too.
    std::string text = Translate(key, language);
    switch (caseType) {
    case CaseType::Uppercase: return ToUpper(text);
    case CaseType::Capitalize: return FirstLetterToUpper(text);
    case CaseType::Lowercase: return ToLower(text);
    case CaseType::Normal: break;
    }
    return text;
}

bool Localizator::HasKey(std::string_view key) {
    return Texts().FindRow(key) != nullptr;
}

SystemLanguage Localizator::GetLanguage() {
    // Tools that only check the content run without a device.
    if (!Services::AreUp())
        return SystemLanguage::English;
    const PreferenceStore& preferences = Services::Preferences();
    return preferences.HasKey(forcedLanguageKey) ? static_cast<SystemLanguage>(preferences.GetInt(forcedLanguageKey))
                                                 : DeviceLanguage();
}

void Localizator::ChangeLanguage(SystemLanguage language) {
    Services::Preferences().SetInt(forcedLanguageKey, static_cast<int>(language));
    // Has to follow SetInt, because it asks GetLanguage for the new choice, and to precede the
    // event, so that listeners already write numbers in the new style.
    WriteNumbersInTheLanguage();
    OnLanguageChanged.Raise();
}

void Localizator::ChangeLanguage() {
    // A language that is not listed is being shown as the first.
    const size_t shown = std::max(GetLangIndex(GetLanguage()), 0);
    // Wraps at the end: of 3 languages, index 2 gives (2 + 1) % 3 = 0. An unlisted language counts
    // as index 0 and so moves to 1. The test for an empty list also keeps the remainder from
    // dividing by zero.
    if (!Languages().empty())
        ChangeLanguage(Languages()[(shown + 1) % Languages().size()]);
}

void Localizator::WriteNumbersInTheLanguage() {
    // The game's language, not the device's: a player who chose German reads German numbers on any device.
    const Locale locale = Locale::Named(LanguageCode(GetLanguage()));
    NumberStyle::Current() = {locale.decimalSeparator, locale.groupSeparator};
}

const std::vector<SystemLanguage>& Localizator::Languages() {
    return Texts().Languages();
}

int Localizator::GetLangIndex(SystemLanguage language) {
    return Texts().IndexOf(language);
}

const std::vector<Trans>& Localizator::GetTranslations() {
    return Texts().Rows();
}

std::vector<std::string> Localizator::GetValuesForKey(std::string_view key) {
    const Trans* const row = Texts().FindRow(key);
    // The list can be shorter than Languages(), since a row may lack its last texts. Check its
    // size before using a language's index on it.
    return row ? row->val : std::vector<std::string>();
}

std::vector<std::string> Localizator::GetAllLanguagesNames() {
    std::vector<std::string> names;
    // Goes through the whole enum, Unknown included if EnumValues lists it, and not through the
    // table's languages, so an index here is no column of the table.
    for (const SystemLanguage language : EnumValues<SystemLanguage>())
        names.push_back(EnumName(language));
    return names;
}

std::string Localizator::FirstLetterToUpper(std::string_view text) {
    // Cuts by code point and not by byte, because a letter such as "п" takes two bytes in UTF-8
    // and would be split.
    const std::u32string letters = DecodeUtf8(text);
    if (letters.empty())
        return {};
    return ToUpper(EncodeUtf8(letters.substr(0, 1))) + ToLower(EncodeUtf8(letters.substr(1)));
}
