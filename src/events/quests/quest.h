#pragma once

#include "engine/core/archive.h"

#include <algorithm>
#include <array>

inline constexpr int questsPerPack = 6;
inline constexpr int questLevels = 7;
// What a report carries in place of a creature's id.
inline constexpr int anyCreature = -1;
// A creature quest asks for one of the first few creatures, which every run of the chain passes.
inline constexpr int highestAskedCreature = 4;

// The first pack is always the same, and teaches the event.
template <class Type>
inline constexpr std::array<Type, questsPerPack> firstPack = {
    Type::TapCreatures, Type::GainAmber, Type::BuyEgg, Type::GetX2Tap, Type::GetCreature, Type::GetX4ClickBonus};

// A number for each level of a quest. Levels come from saves, so one that is out of range takes the nearest.
struct ByQuestLevel {
    static constexpr ByQuestLevel Always(float value) {
        ByQuestLevel same{};
        same.values.fill(value);
        return same;
    }

    float At(int level) const { return values[std::clamp(level, 0, questLevels - 1)]; }

    std::array<float, questLevels> values;
};

// One saved quest. The New Year event has kinds of quests and rewards of its own.
template <class QuestKind, class RewardKind>
struct Quest {
    QuestKind Type{};
    int Level = 0;
    int N = 0; // the target
    int K = 0; // the creature that a GetCreature quest asks for
    float Progress = 0;
    bool CollectedReward = false;
    bool SeenQuest = false; // the player has seen it done
    RewardKind TypeReward{};
    double RewardCount = 0; // for a creature, its id

    bool IsDone() const { return Progress >= static_cast<float>(N); }
    float GetProgress() const { return IsDone() ? 1 : Clamp01(Progress / static_cast<float>(N)); }
    // Done, and its reward not yet taken.
    bool IsDue() const { return IsDone() && !CollectedReward; }

    // What the player reads. A quest that is done from the start would read 0/0; it reads 1/1.
    int ShownTarget() const { return std::max(N, 1); }
    int ShownProgress() const {
        return IsDone() ? ShownTarget() : std::clamp(static_cast<int>(Progress), 0, ShownTarget());
    }

    // A deed of the quest's own kind, which only adds when it concerns the creature asked for. False when the quest
    // takes no notice: it is done, or of another kind.
    bool Count(QuestKind kind, int value, int data) {
        if (IsDone() || kind != Type)
            return false;
        if (data == anyCreature || data == K)
            Progress += static_cast<float>(value);
        return true;
    }

    void Fields(Archive& a) {
        a("Type", Type)("Level", Level)("N", N)("K", K)("Progress", Progress);
        a("CollectedReward", CollectedReward)("SeenQuest", SeenQuest);
        a("TypeReward", TypeReward)("RewardCount", RewardCount);
    }
};
