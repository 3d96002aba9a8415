#include "platform/games/games_screens.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <fmt/chrono.h>

namespace {

struct SavedGameRow : Component {
    void Fields(Binder& b) override { b("title", title)("date", date)("pick", pick)("remove", remove)("sure", sure); }

    Ref<Text> title;
    Ref<Text> date;
    Ref<Button> pick;
    Ref<Button> remove;
    Ref<Button> sure;
};

struct AchievementRow : Component {
    void Fields(Binder& b) override { b("icon", icon)("title", title)("description", description)("tick", tick); }

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Node> tick;
};

} // namespace

REGISTER_COMPONENT(SavedGamePicker);
REGISTER_COMPONENT(SavedGameRow);
REGISTER_COMPONENT(AchievementList);
REGISTER_COMPONENT(AchievementRow);

void SavedGamePicker::Fields(Binder& b) {
    ServiceScreen::Fields(b);
    b("title", title)("rows", rows)("emptyNote", emptyNote)("rowLayout", rowLayout);
}

void SavedGamePicker::List(const std::string& heading, const std::vector<SavedGame>& games,
                           const std::function<bool(const SavedGame&)>& remove) {
    title->SetText(heading);
    emptyNote->SetActive(games.empty());
    for (const SavedGame& game : games) {
        const Ref<SavedGameRow> row = rowLayout.Spawn<SavedGameRow>(rows);
        row->title->SetText(game.fileName);
        row->date->SetText(fmt::format("{:%Y-%m-%d  %H:%M}", fmt::localtime(ToInt<int64_t>(game.modifiedTime))));
        row->pick->ClickEvent.Add(this, [this, game] {
            choice = game;
            Close();
        });

        // Deleting takes a second tap, on a button that says so.
        row->remove->SetActive(remove != nullptr);
        row->remove->ClickEvent.Add(this, [row] {
            row->sure->SetActive(!row->sure->node->IsActive());
            row->pick->SetActive(!row->sure->node->IsActive());
        });
        row->sure->ClickEvent.Add(this, [=, this] {
            if (remove(game))
                row->node->Destroy();
            emptyNote->SetActive(rows->ChildCount() == 0);
        });
    }
}

void AchievementList::Fields(Binder& b) {
    ServiceScreen::Fields(b);
    b("rows", rows)("bar", bar)("count", count)("rowLayout", rowLayout);
}

void AchievementList::List(std::vector<AchievementDefinition> all, const std::set<std::string>& completed) {
    const auto isDone = [&](const AchievementDefinition& each) { return completed.contains(each.id); };
    const size_t done = all.size() - std::ranges::stable_partition(all, isDone).size();
    bar->SetFillAmount(static_cast<float>(done) / static_cast<float>(all.size()));
    count->SetText(fmt::format("{} / {}", done, all.size()));
    for (const AchievementDefinition& each : all) {
        const Ref<AchievementRow> row = rowLayout.Spawn<AchievementRow>(rows);
        if (each.icon)
            row->icon->SetSprite(each.icon);
        row->icon->effect = isDone(each) ? SpriteEffect::None : SpriteEffect::Grey;
        row->title->SetText(each.title);
        row->description->SetText(each.description);
        row->tick->SetActive(isDone(each));
    }
}
