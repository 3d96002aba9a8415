#pragma once

#include "engine/scene/node.h"

// Keeps its node's image or sprite showing the coins of the currency on show: <CoinFromBundle assetName="coinstack"/>.
class CoinFromBundle : public Component {
public:
    void Fields(Binder& b) override;

    void Initialize(int idPlanet);

private:
    void OnCreate() override;

    std::string assetName = "coin";
};

// The same for the amber of the running event.
class EventCoinFromBundle : public Component {
public:
    void Fields(Binder& b) override;

    void Initialize();

private:
    void OnCreate() override;

    std::string assetName = "amber";
};
