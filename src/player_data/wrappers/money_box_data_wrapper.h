#pragma once

#include "engine/core/owner.h"
#include "player_data/records/player_resources_data.h"

// The piggy bank of one currency, which fills while the player is away.
class MoneyBoxDataWrapper : public Owner {
public:
    explicit MoneyBoxDataWrapper(std::shared_ptr<MoneyBoxData> record) : record(std::move(record)) {}

    ::TypeCoins TypeCoins() const { return record->TypeCoins; }
    double GetTimeOfWorkingMoneyBox() const { return record->TimeOfWorkingMoneyBox; }
    double GetCoinsInMoneyBox() const { return record->CoinsInMoneyBox; }
    bool IsX2Used() const { return record->X2IsUsed; }

    // Filling. Only amounts above 0 count, and a box that was multiplied takes its coins twice.
    void AddTimeOfWorking(double time);
    void AddCoins(double coins);

    void UseX2() { Multiply(2); }
    void UseX3() { Multiply(3); }
    void ClearMoneyBox() { *record = MoneyBoxData(record->TypeCoins); }

private:
    void Multiply(double factor);

    std::shared_ptr<MoneyBoxData> record;
};
