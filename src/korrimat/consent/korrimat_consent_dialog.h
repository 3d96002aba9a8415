#pragma once

#include "engine/scene/component.h"
#include "korrimat/consent/consent_data.h"

struct EuCheck;
struct WebResponse;

// How the answers of this run came about, for the publisher's statistics.
struct ConsentCircumstances {
    bool isFirstTimeReceived = false; // There were no answers before.
    bool consentDialogShown = false;
    std::string personalizationVariantName;
    std::string countrySource; // "sim", "ip" or "locale".
};

// Finds out whether the player must be asked about personal data and, if so, shows the privacy policy's page and then
// one variant of the personalisation question. It stores the answers, reports them and destroys itself.
class KorrimatConsentDialog : public Component {
public:
    using Completion = Callback<const KorrimatConsentDialogData&>;

    // Made when there is none.
    static KorrimatConsentDialog& Instance();
    static const ConsentCircumstances& Circumstances() { return circumstances; }

    void Fields(Binder& b) override;

    // Goes on from the stored answers, or from `forcedState` to ask again. An age of 0 keeps the stored one.
    void Show(Completion completion, int forceAge, std::optional<AskState> forcedState = std::nullopt);

private:
    void OnCreate() override;

    void ReadAnswers();
    void CheckLaw();
    void OnServiceAnswered(const WebResponse& response);
    void SetIsUserUnderLaw(const EuCheck& check, const char* source);
    void ChooseVariant();
    void ShowDialog();
    void ShowPage(Node& page);
    void Finish();
    void Close();

    // What the dialog's controls do.
    void OnPolicyAccepted();
    void OnPersonalDataAllowed();
    void OnPersonalDataDenied();
    void OpenPolicy() const;

    static inline Ref<KorrimatConsentDialog> instance;
    static inline ConsentCircumstances circumstances;

    Ref<Node> privacyDialog;
    std::vector<Ref<Node>> personalizationDialogs;

    Ref<Node> personalizationDialog;
    KorrimatConsentDialogData answers;
    Completion onComplete;
};
