#pragma once

#include "engine/core/callback.h"
#include "korrimat/consent/consent_data.h"

// The player's consent, for the rest of the SDK. Until it is settled, nothing is allowed.
class UserPrivacy : public Owner {
public:
    // Settles the answers, by asking if need be, and calls back; perhaps at once.
    void Init(Callback<> onCollected, int age = 0);
    // Asks the personalisation question again. The new answer counts from the next start, and the player is told so.
    void ResetConsent();

    bool CanShowPersonalizedAds() const { return answers.ShowPersonalized; }
    bool IsEuUser() const { return answers.UnderLaw; }
    int UserAge() const { return answers.UserAge; }
    const std::string& Country() const { return answers.Country; }

private:
    void ParseDialogData(const KorrimatConsentDialogData& data);

    KorrimatConsentDialogData answers;
    Callback<> onDataCollected;
};
