/*
 * Fills two service screens with rows spawned from a layout: one to choose or delete a saved game,
 * one to show achievements. A caller opens a screen and then hands its data to List once, since
 * rows are added and never cleared. The picker keeps its choice for whoever listens to its
 * closing, and fits its height to the rows again after a delete is tried.
 */
#include "platform/games/games_screens.h"

#include "engine/scene/scene.h"
#include "engine/text/text_source.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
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
    for (const SavedGame& game : games) {
        const Ref<SavedGameRow> row = rowLayout.Spawn<SavedGameRow>(rows);
        const auto unnamed = TextSource::lookUp ? TextSource::lookUp("Games.SavedGame") : std::nullopt;
        // The row's name falls back in steps: the game's description, then the translated text,
        // then plain English when there is no lookup or it finds nothing.
        row->title->SetText(!game.description.empty() ? game.description : unnamed.value_or("Saved game"));
        row->date->SetText(fmt::format("{:%Y-%m-%d  %H:%M}", fmt::localtime(ToInt<int64_t>(game.modifiedTime))));
        row->pick->ClickEvent.Add(this, [this, game] {
            // The choice is stored before Close, because Close raises ClosedEvent and its listener
            // reads Choice at that moment.
            choice = game;
            Close();
        });

        // Deleting takes a second tap, on a button that says so.
        row->remove->SetActive(remove != nullptr);
        row->remove->ClickEvent.Add(this, [row] {
            // The first tap shows the confirming button and hides the picking one; another tap
            // turns both back, so a row cannot be picked while it asks about deleting.
            row->sure->SetActive(!row->sure->node->IsActive());
            row->pick->SetActive(!row->sure->node->IsActive());
        });
        // The capture copies `remove`, which List has only by reference, so it can still be called
        // long after List has returned. When it reports failure the row stays.
        row->sure->ClickEvent.Add(this, [=, this] {
            if (remove(game))
                row->node->Destroy();
            FitToRows();
        });
    }
    FitToRows();
}

// The sheet is as tall as its rows, or as the note that there are none, up to the height that the layout gives it.
void SavedGamePicker::FitToRows() {
    Node& view = *rows->Parent();
    // Only the first call takes the height from the layout. Later calls would otherwise read the
    // height set below, and the sheet could never grow past it.
    tallest = tallest.value_or(view.Size().y);
    emptyNote->SetActive(rows->ChildCount() == 0);
    // Arranged once so that the size read below is current, and again at the end so that the new
    // height takes effect.
    Scene::Arrange();
    const Node& shown = rows->ChildCount() == 0 ? *emptyNote : *rows;
    view.SetHeight(std::min(*tallest, shown.Size().y));
    Scene::Arrange();
}

void AchievementList::Fields(Binder& b) {
    ServiceScreen::Fields(b);
    b("rows", rows)("bar", bar)("count", count)("rowLayout", rowLayout);
}

void AchievementList::List(std::vector<AchievementDefinition> all, const std::set<std::string>& completed) {
    const auto isDone = [&](const AchievementDefinition& each) { return completed.contains(each.id); };
    // The partition moves completed ones to the front, keeps the order within both groups, and
    // returns the range of the rest. With 10 in all and 7 returned, 3 are done.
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
