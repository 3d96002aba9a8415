#pragma once

#include "engine/scene/node.h"

#include "platform/storage/database.h"

#include <optional>

class Group;
class Text;

// Tells the player, for as long as it lasts, that saves are failing and why, and leaves play to go on underneath.
class SaveFailureNotice : public Component {
public:
    void Fields(Binder& b) override;

    // What it says of a failure, in the player's language: the disk is full, or the game may not write to a folder,
    // or what the disk said. Without one, only that saves fail.
    static std::string Words(const std::optional<StorageError>& failure);

private:
    void OnCreate() override;
    void Show();
    void Hide();
    // Says the words for the last failure.
    void Tell();

    Ref<Group> banner;
    Ref<Text> message;
};
