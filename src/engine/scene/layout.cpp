#include "engine/scene/layout.h"

#include "engine/assets/content.h"
#include "engine/scene/binder.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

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
    for (std::string_view rest = text;; rest.remove_prefix(rest.find('-') + 1)) {
        const std::string_view word = rest.substr(0, rest.find('-'));
        if (word == "left" || word == "right" || (word == "center" && text != word))
            anchors.min.x = anchors.max.x = word == "left" ? 0 : word == "right" ? 1 : 0.5f;
        else if (word == "top" || word == "bottom" || word == "middle")
            anchors.min.y = anchors.max.y = word == "bottom" ? 0 : word == "top" ? 1 : 0.5f;
        else if (word != "fill" && word != "stretch" && word != "center")
            ThrowBadValue(text, "an anchor");
        if (word.size() == rest.size())
            return anchors;
    }
}

// Reads an element's attributes, and knows which of them nobody has asked for.
class AttributeReader {
public:
    explicit AttributeReader(const Blueprint& element) : element(&element), unread(element.attributes.size()) {}

    const Blueprint& Element() const { return *element; }
    Blueprint::Place Place() const { return current ? current->place : element->place; }

    const std::string* Read(const Blueprint::Key& name) {
        current = element->Find(name);
        if (current)
            unread.Clear(static_cast<size_t>(current - element->attributes.data()));
        return current ? &current->value : nullptr;
    }

    template <class T>
    std::optional<T> Read(const Blueprint::Key& name) {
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
            Place().Fail(fmt::format("{}{}: {}", element->type, current ? " " + current->Name() : "", error.what()));
        }
    }

    void RefuseUnread() const {
        for (size_t index = 0; index < element->attributes.size(); ++index) {
            const Blueprint::Attribute& attribute = element->attributes[index];
            if (unread.Has(index) && attribute.Name() == "slot")
                attribute.place.Fail(fmt::format("there is no slot \"{}\"", attribute.value));
            if (unread.Has(index))
                attribute.place.Fail(fmt::format("{} has no attribute {}", element->type, attribute.Name()));
        }
    }

private:
    // A set of indices, kept in one word for as many attributes as an element usually has.
    class Flags {
    public:
        explicit Flags(size_t count)
            : first(count >= 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1), more(count > 64 ? count - 64 : 0, true) {}

        bool Has(size_t index) const { return index < 64 ? (first >> index & 1) != 0 : more[index - 64]; }
        void Clear(size_t index) {
            index < 64 ? void(first &= ~(uint64_t(1) << index)) : void(more[index - 64] = false);
        }

    private:
        uint64_t first;
        std::vector<bool> more;
    };

    const Blueprint* element;
    const Blueprint::Attribute* current = nullptr;
    Flags unread;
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
            made.reserve(blueprint.sealed.elements);
            Fill(*root, blueprint);
            Index(*root);
            // Asking the processor ahead for the attributes of the elements to be filled and bound next was tried: of
            // the 23 ms that the popups' cold first spawns take, it won 0.17 ms at the median of six runs of the
            // cold-spawn benchmark that switched it on and off between cold spawns of the same popups (-0.5 to 0.45
            // ms). An element's attributes are a few lines of memory against the nodes, components, pictures and code
            // that a spawn also finds cold. Asking ahead would pay only for a spawn that reads much of its layout and
            // makes little.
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
        const ComponentType* type =
            element.sealed.component ? element.sealed.component : ComponentType::Find(element.type);
        if (!type)
            element.place.Fail(fmt::format("there is no element {}", element.type));
        return *type;
    }

    void Fill(Node& node, const Blueprint& element) {
        AttributeReader reader(element);
        reader.Locating([&] {
            node.name = reader.Read<std::string>("name").value_or(element.type);
            namedIn.emplace_back(&node, reader.Place().file);
            node.active = reader.Read<bool>("active").value_or(true);
            ReadNodeAttributes(node, reader);
        });
        if (element.IsPlainNode())
            reader.RefuseUnread();
        else
            AddComponent(node, std::move(reader));

        node.children.reserve(node.children.size() + element.children.size());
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

    const std::string* Attribute(const AttributeName& name) override { return binding->reader.Read(name); }

    std::vector<Node*> Resolve(std::string_view reference) override {
        if (!reference.starts_with('@'))
            ThrowBadValue(reference, "a reference like @Name");
        std::string_view path = reference.substr(1);
        size_t slash = path.find('/');
        std::vector<Node*> found = FindNearest(path.substr(0, slash));
        while (slash != path.npos) {
            path.remove_prefix(slash + 1);
            slash = path.find('/');
            for (Node* above : std::exchange(found, {}))
                std::ranges::copy(MatchesBelow(*above, path.substr(0, slash)), std::back_inserter(found));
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
        std::vector<Named> matches;
        const std::span<const Named> named = NamedBy(pattern, matches);
        if (std::exchange(scopesOf, start) != start) {
            scopes.clear();
            for (Node* scope = start; scope != root->parent; scope = scope->parent)
                scopes.push_back(SpanOf(*scope));
        }
        for (const bool sameFileOnly : {true, false}) {
            for (const Span& scope : scopes) {
                std::vector<Node*> found;
                for (const Named& each : named) {
                    if ((!sameFileOnly || each.file == file) && scope.Holds(each.order))
                        found.push_back(each.node);
                }
                if (!found.empty())
                    return found;
            }
        }
        return {};
    }

    // The nodes of each name in the order of the file, so that a reference looks only at the nodes of its name, where
    // walking each scope would cost the square of the tree. A node's place in that order, and the place after its
    // last descendant's, tell at once whether another lies within it.
    struct Span {
        Node* node;
        int order;
        int end;

        bool Holds(int place) const { return order <= place && place < end; }
    };
    struct Named {
        std::string_view name;
        uint32_t hash;
        int order;
        Node* node;
        const std::string* file;
    };

    void Index(Node& top) {
        std::ranges::sort(namedIn, {}, &std::pair<const Node*, const std::string*>::first);
        byName.reserve(namedIn.size());
        spans.reserve(namedIn.size());
        IndexBelow(top);
        std::ranges::sort(spans, {}, &Span::node);
        std::ranges::sort(byName, [](const Named& a, const Named& b) {
            return std::tie(a.hash, a.name, a.order) < std::tie(b.hash, b.name, b.order);
        });
    }

    void IndexBelow(Node& node) {
        const auto filled =
            std::ranges::lower_bound(namedIn, &node, {}, &std::pair<const Node*, const std::string*>::first);
        const std::string* file = filled != namedIn.end() && filled->first == &node ? filled->second : nullptr;
        const int order = static_cast<int>(spans.size());
        byName.push_back({node.Name(), Blueprint::Key::Hash(node.Name()), order, &node, file});
        spans.push_back({&node, order, 0});
        for (const auto& child : node.OwnedChildren())
            IndexBelow(*child);
        spans[static_cast<size_t>(order)].end = static_cast<int>(spans.size());
    }

    // A node outside the build can only be the one that it is made under, which holds all of it.
    Span SpanOf(const Node& node) const {
        const auto found = std::ranges::lower_bound(spans, &node, {}, &Span::node);
        return found != spans.end() && found->node == &node ? *found : Span{nullptr, 0, static_cast<int>(spans.size())};
    }

    // The nodes of a name, or of every name that begins so when the pattern ends with *, which are gathered in
    // `matches`.
    std::span<const Named> NamedBy(std::string_view pattern, std::vector<Named>& matches) const {
        if (!pattern.ends_with('*')) {
            const uint32_t hash = Blueprint::Key::Hash(pattern);
            return std::ranges::equal_range(byName, std::pair(hash, pattern), {},
                                            [](const Named& each) { return std::pair(each.hash, each.name); });
        }
        const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
        std::ranges::copy_if(byName, std::back_inserter(matches),
                             [&](const Named& each) { return each.name.starts_with(prefix); });
        std::ranges::sort(matches, {}, &Named::order);
        return matches;
    }

    std::vector<Node*> MatchesBelow(const Node& above, std::string_view pattern) const {
        const Span scope = SpanOf(above);
        std::vector<Node*> below;
        std::vector<Named> matches;
        for (const Named& each : NamedBy(pattern, matches)) {
            if (each.node != &above && scope.Holds(each.order))
                below.push_back(each.node);
        }
        return below;
    }

    Node* root = nullptr;
    std::vector<Made> made;
    Made* binding = nullptr;
    // Where each node of the file was named, until it is indexed.
    std::vector<std::pair<const Node*, const std::string*>> namedIn;
    // Sorted by the hash of the name, then by name and order. Names are those of the nodes, which outlive the build.
    std::vector<Named> byName;
    // Sorted by node.
    std::vector<Span> spans;
    // Those of a node whose references are being resolved and of its ancestors.
    const Node* scopesOf = nullptr;
    std::vector<Span> scopes;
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
