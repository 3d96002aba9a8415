/*
 * Gives a button's canvas a sorting of its own, and undoes that on destruction: a borrowed canvas
 * gets its former sorting back, an added one is removed.
 */
#include "ui/widgets/important_ui_element.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(ImportantUiElement);

namespace {

constexpr std::string_view liftedLayer = "Clouds";
constexpr int liftedOrder = 100;

} // namespace

void ImportantUiElement::Init() {
    // A second pass would add the click handler again and save the lifted sorting as the former
    // one.
    if (canvas)
        return;
    const Ref<Button> button = node->GetInChildren<Button>();
    button->ClickEvent.Add(this, &ImportantUiElement::Click);

    canvas = button->node->Get<Canvas>();
    if (canvas)
        formerSorting = canvas->sorting;
    else
        canvas = button->node->Add<Canvas>();
    canvas->sorting = {SortingLayer(liftedLayer), liftedOrder};
}

void ImportantUiElement::OnDestroy() {
    // Without a call of Init there is nothing to undo.
    if (!canvas)
        return;
    if (formerSorting) {
        canvas->sorting = *formerSorting;
    } else {
        canvas->Remove();
    }
}
