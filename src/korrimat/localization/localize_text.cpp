/*
 * Writes the translation of a key, followed by addingText, into the node's text when enabled,
 * given a new key or told of a new language.
 */
#include "korrimat/localization/localize_text.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(LocalizeText);

void LocalizeText::Fields(Binder& b) {
    b("id", id)("addingText", addingText)("letters", letters);
}

void LocalizeText::SetId(std::string key) {
    id = std::move(key);
    UpdateText();
}

void LocalizeText::SetColor(Color color) {
    if (const Ref<Text> text = node->Get<Text>())
        text->color = color;
}

void LocalizeText::UpdateText() {
    const Ref<Text> text = node->Get<Text>();
    if (!text)
        return;
    const std::string translation = Localizator::Translate(id, letters);
    // The placeholder appears for an empty translation, such as that of an empty id; an unknown
    // key comes back as itself.
    text->SetText((translation.empty() ? "Undefined!" : translation) + addingText);
}
