#pragma once

#include "player_data/records/my_vector3.h"

class Archive;

// What can lie on a planet's field. An `Index` is the number that the field gave the thing when it appeared.

struct CapsuleItem {
    int Index = 0;
    MyVector3 Position = {};

    void Fields(Archive& a);
};

struct StoreBoxItem {
    int Index = 0;
    int IdCat = 0;
    int IdRegion = 0;
    bool IsPremium = false;
    MyVector3 Position = {};

    void Fields(Archive& a);
};

struct CreaturePackBoxElement {
    int Index = 0;
    int IdCat = 0;
    int IdRegion = 0;
    MyVector3 Position = {};

    void Fields(Archive& a);
};

struct CreatureItem {
    CreatureItem() = default;
    CreatureItem(int id, int idRegion, MyVector3 position, bool isShowedLight, bool isLightChest)
        : Id(id), IdRegion(idRegion), Position(position), IsShowedLight(isShowedLight), IsLightChest(isLightChest) {}

    int UniqueId = -1;
    int Id = 0;
    int IdRegion = 0;
    MyVector3 Position;
    bool IsShowedLight = true;
    bool IsLightChest = false;
    bool IsMutant = false; // not saved

    void Fields(Archive& a);
};
