#pragma once

#include "platform/games/games_service.h"
#include "platform/service_screen.h"

#include <set>

class Image;
class Text;

// Lets the player choose a saved game, or delete one.
class SavedGamePicker final : public ServiceScreen {
public:
    void Fields(Binder& b) override;

    // Deleting is offered when there is a `remove` to do it, which says whether it worked.
    void List(const std::string& heading, const std::vector<SavedGame>& games,
              const std::function<bool(const SavedGame&)>& remove);
    const std::optional<SavedGame>& Choice() const { return choice; }

private:
    void FitToRows();

    Ref<Text> title;
    Ref<Node> rows;
    Ref<Node> emptyNote;
    Layout rowLayout;
    std::optional<SavedGame> choice;
    std::optional<float> tallest;
};

// Everything there is to achieve, with what has been achieved first.
class AchievementList final : public ServiceScreen {
public:
    void Fields(Binder& b) override;

    void List(std::vector<AchievementDefinition> all, const std::set<std::string>& completed);

private:
    Ref<Node> rows;
    Ref<Image> bar;
    Ref<Text> count;
    Layout rowLayout;
};
