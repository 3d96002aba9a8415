/*
 * Stores the player's consent answers as one archived text and reads them back, or builds them
 * from an answer given natively. Load returns nothing instead of default answers when reading
 * fails, which lets the caller turn to the native answer.
 */
#include "korrimat/consent/consent_data.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"

namespace {

const std::string preferenceKey = "KorrimatConsentDialogData";

} // namespace

std::optional<KorrimatConsentDialogData> KorrimatConsentDialogData::Load() {
    const std::string text = Services::Preferences().GetString(preferenceKey);
    KorrimatConsentDialogData answers;
    try {
        Archive::Read(text, answers);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    Log::Info("Use consent from player prefs: {}", text);
    return answers;
}

KorrimatConsentDialogData KorrimatConsentDialogData::FromNativeAnswer(int allowPersonalization) {
    KorrimatConsentDialogData answers;
    // With 1 personalisation is allowed and with 2 it is denied, both as finished answers. With 0
    // the defaults remain, whose Unknown state means that the player is still to be asked.
    if (allowPersonalization > 0) {
        Log::Info("Use consent from native save: {}", allowPersonalization);
        answers.AskState = ::AskState::PersonalizationAnswered;
        answers.ShowPersonalized = allowPersonalization == 1;
        answers.UnderLaw = true;
    }
    return answers;
}

void KorrimatConsentDialogData::Save() const {
    // The text is set before the attempt to write to disk, so a failed write leaves the new
    // answers in the preferences.
    Services::Preferences().SetString(preferenceKey, Archive::Write(*this));
    try {
        Services::Preferences().Save();
    } catch (const StorageError& error) {
        // The game still starts, and the answers go to the disk with its next save.
        Log::Warning("The consent answers could not be stored: {}", error.what());
    }
}

void KorrimatConsentDialogData::Fields(Archive& a) {
    a("AskState", AskState)("ShowPersonalized", ShowPersonalized)("UnderLaw", UnderLaw);
    a("UserAge", UserAge)("Country", Country);
}
