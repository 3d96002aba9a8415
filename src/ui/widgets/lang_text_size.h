#pragma once

#include "engine/scene/component.h"
#include "korrimat/localization/system_language.h"

#include <string_view>
#include <vector>

// In layouts: "German 24".
struct LangTexSizeItem {
    SystemLanguage Language = SystemLanguage::Unknown;
    int Size = 0;
};

void Parse(std::string_view text, LangTexSizeItem& item);

// Gives its node's text a font size for the language: `sizeDefault="30" sizes="German 24, Russian 26"`.
class LangTextSize : public Component {
public:
    void Fields(Binder& b) override;

    int Size() const;
    void Refresh();

protected:
    int sizeDefault = 28;
    std::vector<LangTexSizeItem> sizes;

private:
    void OnCreate() override { Refresh(); }
};

// The same where only German needs a `size` of its own.
class SizeTextGerman : public LangTextSize {
public:
    SizeTextGerman() { sizes = {{SystemLanguage::German, sizeDefault}}; }
    void Fields(Binder& b) override;
};
