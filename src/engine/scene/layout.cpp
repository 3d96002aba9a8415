#include "engine/scene/layout.h"

#include "engine/assets/content.h"
#include "engine/scene/binder.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace {

// "top-left", "bottom", "fill", "top-stretch", "stretch-left" and their like; or two or four numbers.
Rect ParseAnchors(std::string_view text) {
    if (!text.empty() && !std::isalpha(static_cast<unsigned char>(text.front()))) {
        std::vector<float> n;
        Parse(text, n);
        if (n.size() != 2 && n.size() != 4)
            ThrowBadValue(text, "an anchor");
        return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
    }
    Rect anchors =
        text == "fill" || text.find("stretch") != text.npos ? Rect{Vec2(0), Vec2(1)} : Rect::Around(Vec2(0.5f), {});
    for (const std::string_view word : Split(text, '-')) {
        if (word == "left" || word == "right" || (word == "center" && text != word))
            anchors.min.x = anchors.max.x = word == "left" ? 0 : word == "right" ? 1 : 0.5f;
        else if (word == "top" || word == "bottom" || word == "middle")
            anchors.min.y = anchors.max.y = word == "bottom" ? 0 : word == "top" ? 1 : 0.5f;
        else if (word != "fill" && word != "stretch" && word != "center")
            ThrowBadValue(text, "an anchor");
    }
    return anchors;
}

// Reads an element's attributes, and knows which of them nobody has asked for.
class AttributeReader {
public:
    explicit AttributeReader(const Blueprint& element) : element(&element), unread(element.attributes.size(), true) {}

    const Blueprint& Element() const { return *element; }
    Blueprint::Place Place() const { return current ? current->place : element->place; }

    const std::string* Read(std::string_view name) {
        current = element->Find(name);
        if (current)
            unread[current - element->attributes.data()] = false;
        return current ? &current->value : nullptr;
    }

    template <class T>
    std::optional<T> Read(std::string_view name) {
        const std::string* text = Read(name);
        std::optional<T> value;
        if (text)
            Parse(*text, value.emplace());
        return value;
    }

    // Gives whatever goes wrong in `work` the file and line of the attribute that was being read.
    template <class F>
    void Locating(F work) {
        current = nullptr;
        try {
            work();
        } catch (const std::exception& error) {
            Place().Fail(fmt::format("{}{}: {}", element->type, current ? " " + current->name : "", error.what()));
        }
    }

    void RefuseUnread() const {
        for (size_t index = 0; index < unread.size(); ++index) {
            const Blueprint::Attribute& attribute = element->attributes[index];
            if (unread[index] && attribute.name == "slot")
                attribute.place.Fail(fmt::format("there is no slot \"{}\"", attribute.value));
            if (unread[index])
                attribute.place.Fail(fmt::format("{} has no attribute {}", element->type, attribute.name));
        }
    }

private:
    const Blueprint* element;
    const Blueprint::Attribute* current = nullptr;
    std::vector<bool> unread;
};

void ReadNodeAttributes(Node& node, AttributeReader& reader) {
    if (const std::string* anchor = reader.Read("anchor")) {
        node.SetAnchors(ParseAnchors(*anchor));
        node.SetPivot(node.Anchors().Center());
    }
    node.SetPivot(reader.Read<Vec2>("pivot").value_or(node.Pivot()));
    if (const auto size = reader.Read<Vec2>("size"))
        node.SetSizeDelta(*size);
    if (const auto width = reader.Read<float>("width"))
        node.SetWidth(*width);
    if (const auto height = reader.Read<float>("height"))
        node.SetHeight(*height);
    if (const auto margins = reader.Read<Insets>("margin"))
        node.SetMargins(*margins);
    node.SetAnchoredPosition(node.AnchoredPosition() + reader.Read<Vec2>("at").value_or(Vec2(0)));
    node.SetZ(reader.Read<float>("z").value_or(0));
    node.SetScale(reader.Read<Vec2>("scale").value_or(Vec2(1)));
    node.SetRotation(reader.Read<float>("rotation").value_or(0));
    node.grow = reader.Read<float>("grow").value_or(0);
    node.floats = reader.Read<bool>("float").value_or(false);
}

} // namespace

// Makes all nodes and components first and binds them afterwards, so that a field may name any node of the layout.
class Layout::Builder final : Binder::Source {
public:
    // The nodes come back dormant; after an error none is left behind.
    Node& Build(const Blueprint& blueprint, Node& parent) {
        root = &parent.AddDormantChild("");
        try {
            Fill(*root, blueprint);
            Index(*root);
            for (Made& each : made)
                Bind(each);
            for (Made& each : made)
                each.reader.Locating([&] { Binder::FinishBinding(*each.component); });
        } catch (...) {
            root->Detach();
            throw;
        }
        return *root;
    }

private:
    struct Made {
        Component* component;
        AttributeReader reader;
    };

    static const ComponentType& TypeOf(const Blueprint& element) {
        const ComponentType* type = ComponentType::Find(element.type);
        if (!type)
            element.place.Fail(fmt::format("there is no element {}", element.type));
        return *type;
    }

    void Fill(Node& node, const Blueprint& element) {
        AttributeReader reader(element);
        reader.Locating([&] {
            node.name = reader.Read<std::string>("name").value_or(element.type);
            namedIn[&node] = reader.Place().file;
            node.active = reader.Read<bool>("active").value_or(true);
            ReadNodeAttributes(node, reader);
        });
        if (element.IsPlainNode())
            reader.RefuseUnread();
        else
            AddComponent(node, std::move(reader));

        for (const Blueprint& child : element.children) {
            if (child.IsPlainNode() || (TypeOf(child).isWidget && !child.Find("attach"))) {
                Fill(node.AddDormantChild(""), child);
                continue;
            }
            if (!child.children.empty())
                child.place.Fail(fmt::format("{} makes no node, so it takes no children", child.type));
            AttributeReader childReader(child);
            childReader.Read("attach");
            AddComponent(node, std::move(childReader));
        }
    }

    void AddComponent(Node& node, AttributeReader reader) {
        const ComponentType& type = TypeOf(reader.Element());
        reader.Locating([&] { made.push_back({&node.Attach(type.factory), std::move(reader)}); });
    }

    void Bind(Made& each) {
        binding = &each;
        each.reader.Locating([&] { Binder::LoadFields(*each.component, *this); });
        each.reader.RefuseUnread();
    }

    const std::string* Attribute(std::string_view name) override { return binding->reader.Read(name); }

    std::vector<Node*> Resolve(std::string_view reference) override {
        if (!reference.starts_with('@'))
            ThrowBadValue(reference, "a reference like @Name");
        const std::vector<std::string_view> path = Split(reference.substr(1), '/');
        std::vector<Node*> found = FindNearest(path.front());
        for (size_t step = 1; step < path.size(); ++step) {
            for (Node* above : std::exchange(found, {}))
                std::ranges::copy(MatchesBelow(*above, path[step]), std::back_inserter(found));
        }
        if (found.empty())
            throw std::runtime_error(fmt::format("there is no node {}", reference));
        return found;
    }

    // Looks at and below the component's node, then at and below each ancestor in turn. Names given in the file that
    // holds the reference come before those inside the templates it uses.
    std::vector<Node*> FindNearest(std::string_view pattern) {
        Node* const start = binding->component->node;
        if (pattern == "." || pattern == "..")
            return {pattern == "." ? start : start->parent};
        const std::string* const file = binding->reader.Place().file;
        const std::vector<Named> named = NamedBy(pattern);
        for (const bool sameFileOnly : {true, false}) {
            for (Node* scope = start; scope != root->parent; scope = scope->parent) {
                std::vector<Node*> found;
                for (const Named& each : named) {
                    if ((!sameFileOnly || each.file == file) && IsWithin(*each.node, *scope))
                        found.push_back(each.node);
                }
                if (!found.empty())
                    return found;
            }
        }
        return {};
    }

    // The nodes of each name in the order of the file, so that a reference looks only at the nodes of its name, where
    // walking each scope would cost the square of the tree.
    struct Named {
        Node* node;
        int order;
        const std::string* file;
    };

    void Index(Node& node) {
        byName[node.Name()].push_back({&node, named++, namedIn[&node]});
        for (const auto& child : node.OwnedChildren())
            Index(*child);
    }

    // Within the build a tree is shallow, so going up is quicker than any table.
    static bool IsWithin(const Node& node, const Node& scope) {
        for (const Node* above = &node; above; above = above->parent) {
            if (above == &scope)
                return true;
        }
        return false;
    }

    std::vector<Named> NamedBy(std::string_view pattern) const {
        if (!pattern.ends_with('*')) {
            const auto found = byName.find(pattern);
            return found == byName.end() ? std::vector<Named>() : found->second;
        }
        const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
        std::vector<Named> all;
        for (const auto& [name, nodes] : byName) {
            if (name.starts_with(prefix))
                std::ranges::copy(nodes, std::back_inserter(all));
        }
        std::ranges::sort(all, {}, &Named::order);
        return all;
    }

    std::vector<Node*> MatchesBelow(const Node& above, std::string_view pattern) const {
        std::vector<Node*> below;
        for (const Named& each : NamedBy(pattern)) {
            if (each.node != &above && IsWithin(*each.node, above))
                below.push_back(each.node);
        }
        return below;
    }

    Node* root = nullptr;
    std::vector<Made> made;
    Made* binding = nullptr;
    std::unordered_map<const Node*, const std::string*> namedIn;
    // Names are those of the nodes, which outlive the build.
    std::unordered_map<std::string_view, std::vector<Named>> byName;
    int named = 0;
};

bool Layout::Exists() const {
    return Content::Find(Blueprint::FileOf(name)).has_value();
}

Ref<Node> Layout::Spawn(Node* parent) const {
    Node& root = Builder().Build(Blueprint::Of(name), parent ? *parent : Scene::ScreenRoot());
    root.RefreshActivity();
    return &root;
}

void Layout::Preload() const {
    Blueprint::Of(name);
}

void Layout::Check() const {
    if (!Blueprint::IsTemplate(name))
        Builder().Build(Blueprint::Of(name), Scene::ScreenRoot()).Detach();
}

void Layout::ThrowLacks(const std::type_info& type) const {
    Blueprint::Of(name).place.Fail(fmt::format("the root has no {}", TypeName(type)));
}

void Parse(std::string_view text, Layout& layout) {
    layout = Layout(std::string(text));
    if (layout && !layout.Exists())
        ThrowBadValue(text, "a layout");
}
