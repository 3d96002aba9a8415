#pragma once

#include "engine/scene/component.h"
#include "korrimat/localization/localizator.h"

struct Color;

// Keeps its node's text translated, in a letter case and with an ending. A text that needs neither just names its key.
class LocalizeText : public Component {
public:
    void Fields(Binder& b) override;

    const std::string& Id() const { return id; }
    void SetId(std::string key);
    void SetColor(Color color);
    void UpdateText();

    std::string addingText;
    CaseType letters = CaseType::Normal;

private:
    void OnCreate() override { Localizator::OnLanguageChanged.Add(this, &LocalizeText::UpdateText); }
    void OnEnable() override { UpdateText(); }

    std::string id;
};
