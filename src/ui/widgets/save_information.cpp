/*
 * Hands four ready-made strings to a card, the date and collection as plain text, the money and
 * diamonds through visuals of their own.
 */
#include "ui/widgets/save_information.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "field/money_panel/money_visual.h"

REGISTER_COMPONENT(SaveInformation);

void SaveInformation::Fields(Binder& b) {
    b("dateOfSaveInfo", dateOfSaveInfo)("collectionInfo", collectionInfo);
    b("moneyInfo", moneyInfo)("diamondInfo", diamondInfo);
}

// All four references must be bound by then, as they are used unchecked.
void SaveInformation::Init(std::string date, std::string collection, std::string money, std::string diamonds) {
    dateOfSaveInfo->SetText(std::move(date));
    collectionInfo->SetText(std::move(collection));
    moneyInfo->SetValue(std::move(money));
    diamondInfo->SetValue(std::move(diamonds));
}
