/*
 * Changes the saved box in place; Multiply also sets the flag that makes AddCoins double whatever
 * comes later.
 */
#include "player_data/wrappers/money_box_data_wrapper.h"

void MoneyBoxDataWrapper::AddTimeOfWorking(double time) {
    if (time > 0)
        record->TimeOfWorkingMoneyBox += time;
}

void MoneyBoxDataWrapper::AddCoins(double coins) {
    if (coins > 0)
        record->CoinsInMoneyBox += record->X2IsUsed ? 2 * coins : coins;
}

void MoneyBoxDataWrapper::Multiply(double factor) {
    record->X2IsUsed = true;
    record->CoinsInMoneyBox *= factor;
}
