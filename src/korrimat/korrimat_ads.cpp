/*
 * Passes the SDK's calls on to the native publisher service, and reports the outcome of the
 * consent question once that service has started.
 */
#include "korrimat/korrimat_ads.h"

#include "engine/core/log.h"
#include "korrimat/consent/korrimat_consent_dialog.h"
#include "korrimat/consent/user_privacy.h"
#include "korrimat/korrimat_locator.h"
#include "platform/device/publisher_bridge.h"
#include "platform/services.h"

void KorrimatAds::Init(bool isPersonalizedEnabled) {
    const bool started =
        Services::Publisher().Init(isPersonalizedEnabled, KorrimatLocator::UserPrivacyData().Country());
    Log::Info("The publisher's native SDK started: {}", started);

    const ConsentCircumstances& consent = KorrimatConsentDialog::Circumstances();
    // Nothing is reported if the start failed or the answer was not received for the first time.
    if (!started || !consent.isFirstTimeReceived)
        return;
    const auto report = [&](const char* name) {
        SendEvent({name, consent.personalizationVariantName, consent.countrySource});
    };
    // A shown dialog sends show_pers and then the answer; without a dialog, only enable_pers or
    // disable_pers goes out, with the same variant and country source.
    if (consent.consentDialogShown) {
        Log::Info("Send show_pers");
        report("show_pers");
    }
    report(isPersonalizedEnabled ? "enable_pers" : "disable_pers");
}

void KorrimatAds::SendEvent(const AnalyticsTexts& texts) {
    Services::Publisher().LogEvent(texts);
}

std::string KorrimatAds::GetUserIds() {
    return Services::Publisher().GetUser();
}

std::string KorrimatAds::GetReferrer() {
    return Services::Publisher().GetReferrer();
}
