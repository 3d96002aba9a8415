/*
 * Runs a component's Fields method with binders in different modes, so that one list of fields
 * serves to load from a layout, to copy, and to find and run an action by name. A copy takes two
 * walks over that list, one to note where the original's fields lie and one to fill the copy's,
 * matched by position. The registry of component types by name is kept here too.
 */
#include "engine/scene/binder.h"

#include <fmt/format.h>

#include <map>

namespace {

// A static inside the function exists by the time the first registration asks for it, in whatever
// order the source files' initialisers run.
std::map<std::string, ComponentType, std::less<>>& Types() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

} // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

bool ComponentType::Add(std::string_view name, ComponentType type) {
    if (!Types().emplace(name, type).second)
        throw std::logic_error(fmt::format("Two components are registered as {}", name));
    return true;
}

void Action::operator()(double value) const {
    if (!target)
        return;
    // The binder holds a view of the name and still compares it after the method has run, which
    // may have changed or destroyed this Action.
    const std::string wanted = name;
    Binder binder(Binder::Mode::RunAction);
    binder.actionName = wanted;
    binder.actionValue = argument.value_or(value);
    target->Fields(binder);
}

void Binder::LoadFields(Component& component, Source& source) {
    Binder binder(Mode::Load);
    binder.component = &component;
    binder.source = &source;
    binder("enabled", component.enabled);
    component.Fields(binder);
}

void Binder::CopyFields(const Copies& copies) {
    for (const auto& [original, copy] : copies) {
        Component* const from = dynamic_cast<Component*>(original);
        if (!from)
            continue;
        Component* const to = static_cast<Component*>(copy);
        Binder binder(Mode::Record);
        from->Fields(binder);
        binder.mode = Mode::Copy;
        binder.copies = &copies;
        to->Fields(binder);
        to->enabled = from->enabled;
    }
    // OnBound waits until every copy has its fields, since a component may look at others through
    // its references.
    for (const auto& [original, copy] : copies) {
        if (Component* const component = dynamic_cast<Component*>(copy))
            FinishBinding(*component);
    }
}

bool Binder::HasAction(Component& component, std::string_view name) {
    Binder binder(Mode::FindAction);
    binder.actionName = name;
    component.Fields(binder);
    return binder.actionFound;
}

bool Binder::Answers(std::string_view name) {
    // The name is compared first, so that other actions leave the flag alone. Of two with the same
    // name in one component, the first answers.
    return name == actionName && !std::exchange(actionFound, true) && mode == Mode::RunAction;
}

void Binder::Load(std::string_view text, ::Action& field) {
    if (text.empty())
        return;
    // "Select(3)" has its bracket at 6 and a size of 9, so one character from 7 on is the
    // argument. It is cut off before the dot is sought, or the point in "Set(0.5)" would be taken
    // for the one after a node.
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        Parse(text.substr(open + 1, text.size() - open - 2), field.argument.emplace());
        text = text.substr(0, open);
    }
    Node* holder = component->node;
    if (const size_t dot = text.rfind('.'); dot != text.npos) {
        holder = &ResolveOne(text.substr(0, dot));
        text.remove_prefix(dot + 1);
    }
    field.name = text;
    for (; holder; holder = holder->parent) {
        for (const auto& candidate : holder->components) {
            if (HasAction(*candidate, text)) {
                field.target = candidate.get();
                return;
            }
        }
    }
    throw std::runtime_error(fmt::format("no component at or above this node has the action {}", text));
}

Node& Binder::ResolveOne(std::string_view reference) {
    const std::vector<Node*> nodes = source->Resolve(reference);
    if (nodes.size() != 1)
        throw std::runtime_error(fmt::format("{} names {} nodes", reference, nodes.size()));
    return *nodes.front();
}

// What lies outside the copied set, null included, is returned as it is, so the copy refers to the
// same thing as the original.
Owner* Binder::CopyOf(Owner* original) const {
    const auto found = std::ranges::find(*copies, original, &Copies::value_type::first);
    return found == copies->end() ? original : found->second;
}

void Binder::ThrowUnbound(std::string_view name) {
    throw std::runtime_error(fmt::format("the field {} is not bound", name));
}

void Binder::ThrowLacks(const Node& node, const std::type_info& type) {
    throw std::runtime_error(fmt::format("the node {} has no {}", node.Name(), TypeName(type)));
}
