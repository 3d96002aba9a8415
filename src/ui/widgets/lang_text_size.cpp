/*
 * Picks a font size by the current language, from pairs read out of the layout, and sets it on the
 * node's text. The size is worked out at creation and at each Refresh, so a later change of
 * language needs another Refresh.
 */
#include "ui/widgets/lang_text_size.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"

REGISTER_COMPONENT(LangTextSize);
REGISTER_COMPONENT(SizeTextGerman);

void Parse(std::string_view text, LangTexSizeItem& item) {
    const std::vector<std::string_view> words = Words(text);
    // "German 24" passes, while "German" alone is an error.
    if (words.size() != 2)
        ThrowBadValue(text, "a language and a size");
    Parse(words[0], item.Language);
    Parse(words[1], item.Size);
}

// A lone item has no comma, and would otherwise be cut at its space.
void Parse(std::string_view text, std::vector<LangTexSizeItem>& items) {
    for (const std::string_view item : Split(text, ','))
        Parse(item, items.emplace_back());
}

void LangTextSize::Fields(Binder& b) {
    b("sizeDefault", sizeDefault)("sizes", sizes);
}

int LangTextSize::Size() const {
    // The first match wins. With "German 24, Russian 26" and a default of 30, German gives 24 and
    // French 30.
    const auto item = std::ranges::find(sizes, Localizator::GetLanguage(), &LangTexSizeItem::Language);
    return item == sizes.end() ? sizeDefault : item->Size;
}

void LangTextSize::Refresh() {
    node->Get<Text>()->SetFontSize(static_cast<float>(Size()));
}

void SizeTextGerman::Fields(Binder& b) {
    // Binds to the one entry that the constructor made, so the list must not be empty here.
    b("sizeDefault", sizeDefault)("size", sizes.front().Size);
}
