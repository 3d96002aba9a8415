#pragma once

#include "engine/scene/component.h"
#include "korrimat/localization/system_language.h"

#include <string>

enum class MessageCode {
    ConsentNotice,
    IfYouWantToSee,
    CheckOut,
    Allow,
    Deny,
    TapToDeny,
    PrivacyPolicy,
    PleaseRead,
    Accept
};

// Puts a text of the consent dialog into the device's language. People must understand what they agree to, so this
// dialog speaks more languages than the game does.
class KorrimatConsentSimpleLocalizer : public Component {
public:
    // In a language that tables/consent_texts.json lacks, it is the game's own text "Consent.<code>".
    static std::string Translate(MessageCode code, SystemLanguage language);

    void Fields(Binder& b) override;

private:
    void OnEnable() override;

    MessageCode id = MessageCode::ConsentNotice;
    bool uppercase = false;
};
