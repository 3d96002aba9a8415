/*
 * Settles the player's consent in one pass: Show picks a variant, reads the stored or native
 * answers and applies the forced ones. Only an Unknown state leads to the check of the country, by
 * the device or else by the web service. ShowDialog then turns the state into a page or straight
 * into Finish, which saves and closes. With settled answers the completion therefore runs before
 * Show returns; otherwise it waits for the web answer or the player's choice.
 */
#include "korrimat/consent/korrimat_consent_dialog.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/scene/layout.h"
#include "korrimat/consent/delay_show.h"
#include "korrimat/consent/eu_check.h"
#include "korrimat/settings_sdk.h"
#include "platform/device/device_service.h"
#include "platform/device/publisher_bridge.h"
#include "platform/services.h"
#include "platform/web/web_client.h"

REGISTER_COMPONENT(KorrimatConsentDialog);

namespace {

constexpr double serviceTimeoutSeconds = 5;

} // namespace

KorrimatConsentDialog& KorrimatConsentDialog::Instance() {
    // OnCreate sets the instance, so it has to run within Spawn for the return below to have an
    // object.
    if (!instance)
        Layout("consent/consent_dialog").Spawn();
    return *instance;
}

void KorrimatConsentDialog::Fields(Binder& b) {
    b("privacyDialog", privacyDialog)("personalizationDialogs", personalizationDialogs);
    b.Action("OnPolicyAccepted", this, &KorrimatConsentDialog::OnPolicyAccepted);
    b.Action("OnPersonalDataAllowed", this, &KorrimatConsentDialog::OnPersonalDataAllowed);
    b.Action("OnPersonalDataDenied", this, &KorrimatConsentDialog::OnPersonalDataDenied);
    b.Action("OpenPolicy", this, &KorrimatConsentDialog::OpenPolicy);
}

void KorrimatConsentDialog::OnCreate() {
    instance = this;
    // The back key is no answer, and must not reach what lies behind the dialog either.
    Input::CaptureKeys(this, [](Input::Key) {});
}

void KorrimatConsentDialog::Show(Completion completion, int forceAge, std::optional<AskState> forcedState) {
    onComplete = std::move(completion);
    circumstances.consentDialogShown = false;
    ChooseVariant();
    ReadAnswers();
    // Applied after ReadAnswers, which would overwrite it and which may save: forced values are
    // not stored until Finish. Forcing PolicyAccepted skips the country check and the policy page.
    answers.AskState = forcedState.value_or(answers.AskState);
    if (forceAge > 0)
        answers.UserAge = forceAge;

    if (answers.AskState == AskState::Unknown)
        CheckLaw();
    else
        ShowDialog();
}

void KorrimatConsentDialog::ChooseVariant() {
    // The layout must list at least one variant, as at() throws for an empty list.
    personalizationDialog = personalizationDialogs.at(Random().Int(0, static_cast<int>(personalizationDialogs.size())));
    circumstances.personalizationVariantName = personalizationDialog->Name();
}

void KorrimatConsentDialog::ReadAnswers() {
    const std::optional<KorrimatConsentDialogData> stored = KorrimatConsentDialogData::Load();
    answers = stored ? *stored
                     : KorrimatConsentDialogData::FromNativeAnswer(Services::Publisher().IsAllowedPersonalization());
    circumstances.isFirstTimeReceived = !stored && answers.AskState == AskState::Unknown;
    // Even an Unknown record is stored. A later run that loads it neither asks the publisher
    // bridge nor counts as the first time.
    if (!stored)
        answers.Save();
}

void KorrimatConsentDialog::CheckLaw() {
    if (const std::optional<EuCheck> check = EuCheck::ByDevice(Services::Publisher().GetCountry()))
        SetIsUserUnderLaw(*check, "sim");
    else
        Services::Web().Get("/iseu.php", serviceTimeoutSeconds).Then(this, &KorrimatConsentDialog::OnServiceAnswered);
}

void KorrimatConsentDialog::OnServiceAnswered(const WebResponse& response) {
    if (const std::optional<EuCheck> check = EuCheck::ByService(response))
        return SetIsUserUnderLaw(*check, "ip");

    // Nobody knows where the player is. This run assumes a refusal, and stores nothing so that the next checks again.
    circumstances.countrySource = "locale";
    answers.ShowPersonalized = false;
    answers.UnderLaw = true;
    answers.Country.clear();
    // Close instead of Finish, which would save. The completion still gets the refusal, with the
    // state left at Unknown.
    Close();
}

void KorrimatConsentDialog::SetIsUserUnderLaw(const EuCheck& check, const char* source) {
    circumstances.countrySource = source;
    answers.Country = check.country;
    answers.UnderLaw = check.isUnderLaw;
    // Outside the law there is nothing to ask: "US" becomes a finished answer that allows
    // personalisation, and ShowDialog goes on to Finish. For "FR" the state stays Unknown, which
    // brings up the policy page.
    if (!check.isUnderLaw) {
        answers.ShowPersonalized = true;
        answers.AskState = AskState::PersonalizationAnswered;
    }
    ShowDialog();
}

void KorrimatConsentDialog::ShowDialog() {
    if (answers.AskState == AskState::Unknown)
        ShowPage(*privacyDialog);
    else if (answers.AskState == AskState::PolicyAccepted)
        OnPolicyAccepted();
    else
        Finish();
}

void KorrimatConsentDialog::ShowPage(Node& page) {
    privacyDialog->SetActive(privacyDialog == &page);
    for (const Ref<Node>& variant : personalizationDialogs)
        variant->SetActive(variant == &page);
}

void KorrimatConsentDialog::OnPolicyAccepted() {
    circumstances.consentDialogShown = true;
    // Reached from the policy page's control, and from ShowDialog when the policy was accepted
    // before. Nothing is saved yet, so a player who quits at the question is met by the previously
    // stored state.
    answers.AskState = AskState::PolicyAccepted;
    ShowPage(*personalizationDialog);
}

void KorrimatConsentDialog::OnPersonalDataAllowed() {
    answers.ShowPersonalized = true;
    Finish();
}

void KorrimatConsentDialog::OnPersonalDataDenied() {
    // A denial is ignored while the variant still holds back its delayed nodes. A variant without
    // a DelayShow accepts it at once.
    if (const Ref<DelayShow> delay = personalizationDialog->Get<DelayShow>(); delay && delay->IsWaiting())
        return;
    answers.ShowPersonalized = false;
    Finish();
}

void KorrimatConsentDialog::OpenPolicy() const {
    Services::Device().OpenUrl(SettingsSDK::GetPolicyUrl());
}

void KorrimatConsentDialog::Finish() {
    // Later states pass unchanged, so AgeAnswered is not set back to an earlier step.
    if (answers.AskState == AskState::PolicyAccepted)
        answers.AskState = AskState::PersonalizationAnswered;
    answers.Save();
    Close();
}

void KorrimatConsentDialog::Close() {
    // Cleared before the completion runs, so that a call to Instance from there spawns a new
    // dialog instead of returning this one.
    instance = nullptr;
    node->Destroy();
    onComplete(answers);
}
