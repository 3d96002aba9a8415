#pragma once

#include "engine/scene/node.h"

class MoneyVisual;
class Text;

// A card that sums a saved game up.
class SaveInformation : public Component {
public:
    void Fields(Binder& b) override;

    void Init(std::string date, std::string collection, std::string money, std::string diamonds);

private:
    Ref<Text> dateOfSaveInfo;
    Ref<Text> collectionInfo;
    Ref<MoneyVisual> moneyInfo;
    Ref<MoneyVisual> diamondInfo;
};
