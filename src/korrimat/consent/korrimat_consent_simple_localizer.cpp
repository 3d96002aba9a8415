/*
 * On enabling, the component looks up the text for its code in the device's language and writes it
 * into the Text on its own node. The consent table is asked first, and the game's Localizator
 * answers when the table has nothing.
 */
#include "korrimat/consent/korrimat_consent_simple_localizer.h"

#include "engine/assets/table.h"
#include "engine/scene/binder.h"
#include "engine/text/unicode.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"

REGISTER_COMPONENT(KorrimatConsentSimpleLocalizer);

namespace {

// By the language's name, the texts in the order of their codes.
using Localizations = std::map<std::string, std::vector<std::string>>;

} // namespace

std::string KorrimatConsentSimpleLocalizer::Translate(MessageCode code, SystemLanguage language) {
    static Table::Kept<Localizations> kept;
    const Localizations& localizations = kept.Get([] { return Table::Load<Localizations>("consent_texts"); });
    const auto row = localizations.find(EnumName(language));
    const auto index = static_cast<size_t>(code);
    // The code's number is its place in the row, so Accept, number 8, needs a row of nine texts. A
    // shorter row falls through to the Localizator like a missing language.
    if (row != localizations.end() && index < row->second.size())
        return row->second[index];
    return Localizator::Translate("Consent." + EnumName(code));
}

void KorrimatConsentSimpleLocalizer::Fields(Binder& b) {
    b("id", id)("uppercase", uppercase);
}

void KorrimatConsentSimpleLocalizer::OnEnable() {
    const std::string words = Translate(id, DeviceLanguage());
    node->Get<Text>()->SetText(uppercase ? ToUpper(words) : words);
}
