#pragma once

#include "engine/scene/node.h"

// The top bar: the wallet and the way to the settings. It stays in view over the space map and over the shops.
class TopPanelInfo : public Component {
public:
    void Fields(Binder& b) override;

    // Lifts the bar over the popups (true, false) or over the space map (true, true), or puts it back (false, false).
    void SetAsMain(bool isMain, bool isMainOnSpace);
    // The space map's settings button; the planet's own goes with the rest of its interface.
    void SetVisibleSettingsButton(bool value);

    // Where the money box's "+N" appears.
    Ref<Node> MoneyBoxInfoParent() const { return moneyBoxInfoParent; }

    void OpenSettingsPopup();
    void OpenCoinsPopup();
    void OpenStoreDiamond();

private:
    Ref<Canvas> canvas;
    Ref<Node> moneyBoxInfoParent;
    Ref<Node> settingsButtonSpace;
};
