#pragma once

#include "engine/scene/node.h"

class Group;

// Tells the player, for as long as it lasts, that saves are failing, and leaves play to go on underneath.
class SaveFailureNotice : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnCreate() override;
    void Show();
    void Hide();

    Ref<Group> banner;
};
