/*
 * Init and ResetConsent both open the consent dialog, and both get its answers in ParseDialogData.
 * That method tells the two apart by whether a callback is still waiting.
 */
#include "korrimat/consent/user_privacy.h"

#include "korrimat/consent/korrimat_consent_dialog.h"
#include "korrimat/consent/korrimat_dialog.h"
#include "korrimat/localization/localizator.h"

void UserPrivacy::Init(Callback<> onCollected, int age) {
    onDataCollected = std::move(onCollected);
    KorrimatConsentDialog::Instance().Show({this, &UserPrivacy::ParseDialogData}, age);
}

void UserPrivacy::ResetConsent() {
    KorrimatConsentDialog::Instance().Show({this, &UserPrivacy::ParseDialogData}, UserAge(), AskState::PolicyAccepted);
}

void UserPrivacy::ParseDialogData(const KorrimatConsentDialogData& data) {
    answers = data;
    // The member is emptied before the call, so the callback runs once and a later ResetConsent
    // reaches the message below.
    if (onDataCollected)
        return std::exchange(onDataCollected, nullptr)();
    KorrimatDialog::Instance().Show(Localizator::Translate("Consent.Changed"),
                                    Localizator::Translate("Consent.Restart"), Localizator::Translate("Consent.Ok"));
}
