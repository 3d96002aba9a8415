#pragma once

#include "engine/core/routine.h"
#include "engine/scene/layout.h"
#include "game_data/go_stack.h"
#include "player_data/money.h"
#include "ui/popups/base_popup.h"

#include <optional>

class Bubble;
class CatShopElem;
class ScrollView;

// Sells the current planet's creatures for coins, diamonds or a video; and, in the classic economy, the creature chest.
class CreatureStorePopup : public BasePopup {
public:
    static constexpr int CreatureChestPrice = 15;

    void Fields(Binder& b) override;

    // By creature id.
    const std::vector<Ref<CatShopElem>>& GetShopElements() const { return shopElements; }
    // The creature to save up for, or -1.
    static int GetOptimalCreaureIndex();

    void BuyCreaturesChest();
    void Close() override;

    // Makes the current planet's rows a few a frame while the store is closed, so that opening it only fills them in.
    // It runs as long as its owner, and makes the rows of creatures unlocked later as well.
    static Routine PrepareRows();
    // Forgets where the list was left and the rows kept for the next opening, as a new process would.
    static void ForgetRun();

private:
    void Initializing() override;
    void OnStart() override;
    void OnOpenWindowComplete() override;
    void OnCloseWindowComplete() override;

    void ShowCatElements();
    // Takes the rows of the last opening, or none.
    void TakeKeptRows();
    // Keeps the rows for the next opening, which fills them in again rather than make them.
    void KeepRows();
    // The regions' names and the creatures' cards, which the list comes to rest on.
    std::vector<Ref<Node>> Cards() const;
    void FitList();
    void InitCreatureChest();
    void UpdateBuyButtons();
    void HandleScroll();

    void TryBuyHandler(CatShopElem& elem, TypeMoney typeMoney);
    void BuyForMoney(CatShopElem& elem, TypeMoney typeMoney);
    void ShowAds(CatShopElem& elem);
    void ShowPurchase(CatShopElem& elem);
    void GoToChest();

    // Where the list was left; none until the store has been closed once in this run.
    static inline std::optional<float> lastYPositionOfScrollPanel;

    Layout storeElementPrefab;
    Layout regionContainerPrefab;
    Ref<Node> bubbleCatPrefab;
    Ref<ScrollView> scrollRect;
    Ref<Node> bottomFade;
    Ref<Node> creaturesChestItem;
    Ref<Node> chestTransfrorm;
    Ref<Node> creaturesChestFreeButton;
    Ref<Node> creaturesChestBuyButton;

    std::vector<Ref<Node>> regionGroups;
    std::vector<Ref<CatShopElem>> shopElements;
    GOStack<Bubble> bubbleCatStack;
};
