/*
 * Keeps a position in a table of tips, as a block and a tip within it, between starts. On start
 * the stored position is checked against the table and shown, and if needSavePromt is set, the
 * following one is stored.
 */
#include "field/startup/promt_controller.h"

#include "engine/assets/table.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "player_data/saving/s_player_prefs.h"

REGISTER_COMPONENT(PromtController);

namespace {

constexpr char blockKey[] = "promtBlock";
constexpr char adviceKey[] = "promtAdvice";

} // namespace

void PromtBlock::Fields(Archive& a) {
    a("KeysPromt", KeysPromt);
}

void PromtDB::Fields(Archive& a) {
    a("PromtBlocks", PromtBlocks);
}

void PromtController::Fields(Binder& b) {
    b("promtDB", tableName)("textPromt", textPromt)("needSavePromt", needSavePromt);
}

void PromtController::OnStart() {
    promtDB = Table::Load<PromtDB>(tableName);
    int idBlock = SPlayerPrefs::GetInt(blockKey);
    int idAdvice = SPlayerPrefs::GetInt(adviceKey);
    // The table may have shrunk since the position was stored.
    if (!Exists(idBlock, idAdvice))
        idBlock = idAdvice = 0;
    SetPromt(idBlock, idAdvice);
    if (needSavePromt)
        SafePromtInfo(idBlock, idAdvice);
}

void PromtController::SetPromt(int idBlock, int idAdvice) {
    // Both indices must exist, as at() throws otherwise. The fallback to 0, 0 therefore needs a
    // first block with at least one tip.
    textPromt->SetKey(promtDB->PromtBlocks.at(idBlock).KeysPromt.at(idAdvice));
}

void PromtController::SafePromtInfo(int idBlock, int idAdvice) {
    // With blocks of 3 and 2 tips, 0, 2 is followed by 1, 0, and 1, 1 by 0, 0. An empty next block
    // also leads back to block 0.
    if (!Exists(idBlock, ++idAdvice)) {
        idBlock = Exists(idBlock + 1, 0) ? idBlock + 1 : 0;
        idAdvice = 0;
    }
    SPlayerPrefs::Transaction([&] {
        SPlayerPrefs::SetInt(blockKey, idBlock);
        SPlayerPrefs::SetInt(adviceKey, idAdvice);
    });
}

bool PromtController::Exists(int idBlock, int idAdvice) const {
    const std::vector<PromtBlock>& blocks = promtDB->PromtBlocks;
    // The block index is tested before it is used to reach the block's keys.
    return idBlock >= 0 && idBlock < std::ssize(blocks) && idAdvice >= 0 &&
           idAdvice < std::ssize(blocks[idBlock].KeysPromt);
}
