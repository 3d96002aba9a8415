#pragma once

#include <optional>
#include <string>

class Archive;

// How far the player has answered.
enum class AskState { Unknown, PolicyAccepted, PersonalizationAnswered, AgeAnswered };

// The player's answers about personal data, kept in the plain preference store.
struct KorrimatConsentDialogData {
    // None when nothing is stored, or nothing that can be read.
    static std::optional<KorrimatConsentDialogData> Load();
    // From an answer given outside the game: 1 allows, a higher number denies, and a lower one is no answer.
    static KorrimatConsentDialogData FromNativeAnswer(int allowPersonalization);
    void Save() const;

    void Fields(Archive& a);

    ::AskState AskState = ::AskState::Unknown;
    bool ShowPersonalized = false;
    bool UnderLaw = false;
    int UserAge = 0;
    std::string Country;
};
