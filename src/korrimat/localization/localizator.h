#pragma once

#include "engine/text/text_source.h"
#include "korrimat/localization/translation_table.h"

enum class CaseType { Normal, Uppercase, Capitalize, Lowercase };

// Every text that the player reads, by its key. It also serves the keys in layouts.
class Localizator {
public:
    // `Unknown` stands for the player's language. A key that the table lacks is a fault, and is its own translation;
    // the empty key gives the empty text.
    static std::string Translate(std::string_view key, SystemLanguage language = SystemLanguage::Unknown);
    static std::string Translate(std::string_view key, CaseType caseType,
                                 SystemLanguage language = SystemLanguage::Unknown);
    static bool HasKey(std::string_view key);

    // The language that the player chose or, until then, the device's. One that the table lacks reads as its first.
    static SystemLanguage GetLanguage();
    static void ChangeLanguage(SystemLanguage language);
    // Goes on to the table's next language.
    static void ChangeLanguage();
    // Numbers are written as the player's language writes them ("13,5" in German), from the start of the game and
    // at every change of language.
    static void WriteNumbersInTheLanguage();
    static inline Event<>& OnLanguageChanged = TextSource::ChangedEvent;

    // The table.
    static const std::vector<SystemLanguage>& Languages();
    static int GetLangIndex(SystemLanguage language);
    static const std::vector<Trans>& GetTranslations();
    static std::vector<std::string> GetValuesForKey(std::string_view key);
    static std::vector<std::string> GetAllLanguagesNames();

    // "hELLO" becomes "Hello".
    static std::string FirstLetterToUpper(std::string_view text);
};
