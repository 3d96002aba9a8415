#pragma once

#include "engine/render/graphic.h"

#include <string>

// Words in their node's rectangle, on a canvas or in the world. Where the node has a width they wrap; on an axis where
// it has no size, it takes theirs; and they shrink, down to the least size, rather than spill over.
// `<color=#RRGGBB[AA]>` and `<b>` work unless markup is off. Sizes are in canvas units.
class Text : public Graphic, private Arranger {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Text();
    ~Text() override;
    void Fields(Binder& b) override;
    void Draw(Painter& painter, const DrawState& state) override;

    // Setting the same text again costs next to nothing.
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // Shows a key's text, now and whenever the language changes, until SetText is called. A missing key is a fault.
    void SetKey(std::string value);

    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    // Off for what players have written.
    void SetMarkup(bool on);

    // The room that the words take, in the node's units, and whether they spill over even at the least size.
    Vec2 PreferredSize();
    bool Overflows();

    Color outlineColor = Color::Hex(0x1d1838);

private:
    struct Shaped;

    enum class Layer { Outline, Fill };

    void OnBound() override;
    void OnEnable() override { node->InvalidateArrangement(); }
    void Arrange() override;
    bool SizesNode() const { return !node->HasOwnSize(0) || !node->HasOwnSize(1); }
    void Show(std::string words);
    void Reshape();
    const Shaped& Shape(float unit);
    void DrawLetters(Painter& painter, const DrawState& state, Layer layer);

    std::string text;
    std::string key;
    float fontSize = 28;
    float minFontSize = 20;
    float lineSpacing = 1;
    float maxWidth = 0; // How far a text without a width may grow; 0 for no limit.
    float outline = 0;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = true;
    bool markup = true;
    bool followsLanguage = false;
    std::unique_ptr<Shaped> shaped;
};
