#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class Archive;
class Text;

// The text keys of some tips on one subject.
struct PromtBlock {
    std::vector<std::string> KeysPromt;

    void Fields(Archive& a);
};

struct PromtDB {
    std::vector<PromtBlock> PromtBlocks;

    void Fields(Archive& a);
};

// Shows a tip, and on each start the next.
class PromtController : public Component {
public:
    void Fields(Binder& b) override;

    void SetPromt(int idBlock, int idAdvice);
    // Stores the position that follows this one.
    void SafePromtInfo(int idBlock, int idAdvice);

private:
    void OnStart() override;
    bool Exists(int idBlock, int idAdvice) const;

    std::string tableName;
    std::shared_ptr<PromtDB> promtDB;
    Ref<Text> textPromt;
    bool needSavePromt = false;
};
