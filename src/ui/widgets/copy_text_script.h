#pragma once

#include "engine/scene/node.h"

class Text;

// Mirrors its node's text in a second one, such as its shadow.
class CopyTextScript : public Component {
public:
    void Fields(Binder& b) override;

    const std::string& GetNowText() const;
    void SetText(const std::string& value);

    // The mirror's colour.
    Color GetColor() const;
    void SetColor(Color color);

private:
    void OnLateUpdate() override;

    Ref<Text> CopyToText;
};
