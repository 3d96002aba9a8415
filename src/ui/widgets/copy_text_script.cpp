/*
 * Keeps a second text equal to the node's own, at once through SetText and otherwise by a
 * comparison late in the frame.
 */
#include "ui/widgets/copy_text_script.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(CopyTextScript);

void CopyTextScript::Fields(Binder& b) {
    b("copyToText", CopyToText);
}

const std::string& CopyTextScript::GetNowText() const {
    return node->Get<Text>()->GetText();
}

void CopyTextScript::SetText(const std::string& value) {
    node->Get<Text>()->SetText(value);
    CopyToText->SetText(value);
}

Color CopyTextScript::GetColor() const {
    return CopyToText->color;
}

void CopyTextScript::SetColor(Color color) {
    CopyToText->color = color;
}

void CopyTextScript::OnLateUpdate() {
    // Catches text that was set on the node's Text directly. Comparing first leaves a mirror that
    // already matches alone.
    if (CopyToText->GetText() != GetNowText())
        CopyToText->SetText(GetNowText());
}
