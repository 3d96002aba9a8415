/*
 * Places the top bar in front of or behind the rest of the interface, and opens the settings and
 * the store from its buttons. SetAsMain changes the canvas's space, layer and order together,
 * since the order only has its meaning within the right layer. The actions bound in Fields first
 * ask the popup system whether their popup is already open.
 */
#include "ui/main_screen/top_panel_info.h"

#include "engine/ui/canvas.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "ui/popups/popup_system.h"
#include "ui/settings/settings_popup.h"

REGISTER_COMPONENT(TopPanelInfo);

namespace {

// The popups' own order lies between the last two.
constexpr int plainOrder = 0;
constexpr int overSpaceMapOrder = 3;
constexpr int overPopupsOrder = 5;

} // namespace

void TopPanelInfo::Fields(Binder& b) {
    b("canvas", canvas)("moneyBoxInfoParent", moneyBoxInfoParent)("settingsButtonSpace", settingsButtonSpace);
    b.Action("OpenSettingsPopup", this, &TopPanelInfo::OpenSettingsPopup);
    b.Action("OpenCoinsPopup", this, &TopPanelInfo::OpenCoinsPopup);
    b.Action("OpenStoreDiamond", this, &TopPanelInfo::OpenStoreDiamond);
}

// (true, false) gives an overlay of order 5, (true, true) an overlay of order 3, and (false,
// false) a camera canvas of order 0 on the Interface layer. isMainOnSpace is tested first, so it
// decides the order whenever it is true.
void TopPanelInfo::SetAsMain(bool isMain, bool isMainOnSpace) {
    canvas->SetSpace(isMain ? Canvas::Space::Overlay : Canvas::Space::Camera);
    // Overlays all share the default layer, so that their orders alone decide.
    canvas->sorting.layer = isMain ? SortingLayer() : SortingLayer("Interface");
    canvas->sorting.order = isMainOnSpace ? overSpaceMapOrder : isMain ? overPopupsOrder : plainOrder;
}

void TopPanelInfo::SetVisibleSettingsButton(bool value) {
    settingsButtonSpace->SetActive(value);
}

void TopPanelInfo::OpenSettingsPopup() {
    // Leaving here on a second tap also keeps the achievement calls below to one for each opening.
    if (PopupSystem::Instance().IsPopupOpened<SettingsPopup>())
        return;
    PopupSystem::Instance().OpenPopup<SettingsPopup>();
    PlayerData::DataAchievement().OpenSettings();
    PlayerData::DataAchievement().OpenCredits();
}

void TopPanelInfo::OpenCoinsPopup() {
    // With the store already open the tap does nothing, not even turn it to the coins.
    if (!PopupSystem::Instance().IsPopupOpened<StoreDiamondPopup>())
        PopupSystem::Instance().OpenPopup<StoreDiamondPopup>()->OpenToCoins();
}

void TopPanelInfo::OpenStoreDiamond() {
    if (!PopupSystem::Instance().IsPopupOpened<StoreDiamondPopup>())
        PopupSystem::Instance().OpenPopup<StoreDiamondPopup>()->OpenToDiamonds();
}
