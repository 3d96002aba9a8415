#pragma once

#include "engine/core/parse.h"
#include "engine/scene/attribute_name.h"
#include "engine/scene/node.h"

// What a button, toggle or slider does, named in a layout: "PressYes" or "Select(3)" is the action of the nearest
// component at or above the widget that lists it, and "@Shop.Open" that of a component on the node Shop.
class Action {
public:
    // A toggle passes 0 or 1 and a slider its value, unless the layout gives an argument.
    void operator()(double value = 0) const;

private:
    friend class Binder;

    Ref<Component> target;
    std::string name;
    std::optional<double> argument;
};

// A component lists its fields to a binder, which sets them from a layout or from the component being copied:
//
//     void Fields(Binder& b) override { b("label", label)("speed", speed).Action("Buy", this, &Row::Buy); }
//
// A value is anything with a Parse, and keeps its default when the layout is silent. A Ref, or a vector of them, must
// be given unless it is listed as Optional.
class Binder {
public:
    template <class T>
    Binder& operator()(const AttributeName& name, T& field) {
        return Bind(name, field, true);
    }
    template <class T>
    Binder& Optional(const AttributeName& name, T& field) {
        return Bind(name, field, false);
    }

    // The method takes nothing, or one number, bool or enumeration.
    template <class O, class M, class R, class... Argument>
    Binder& Action(std::string_view name, O* self, R (M::*method)(Argument...)) {
        if (Answers(name))
            (self->*method)(FromNumber<std::decay_t<Argument>>(actionValue)...);
        return *this;
    }
    template <class O, class M, class R, class... Argument>
    Binder& Action(std::string_view name, O* self, R (M::*method)(Argument...) const) {
        if (Answers(name))
            (self->*method)(FromNumber<std::decay_t<Argument>>(actionValue)...);
        return *this;
    }

    // What a layout knows about the component being bound.
    class Source {
    public:
        virtual const std::string* Attribute(const AttributeName& name) = 0;
        virtual std::vector<Node*> Resolve(std::string_view reference) = 0;

    protected:
        ~Source() = default;
    };

private:
    friend class ::Action;
    friend class Layout;
    friend class Node;

    enum class Mode { Load, Record, Copy, FindAction, RunAction };
    using Copies = std::vector<std::pair<Owner*, Owner*>>;

    explicit Binder(Mode mode) : mode(mode) {}

    static void LoadFields(Component& component, Source& source);
    static void CopyFields(const Copies& copies);
    static void FinishBinding(Component& component) { component.OnBound(); }
    static bool HasAction(Component& component, std::string_view name);

    template <class T>
    Binder& Bind(const AttributeName& name, T& field, bool required) {
        if (mode == Mode::Record) {
            recorded.push_back(&field);
        } else if (mode == Mode::Copy) {
            field = *static_cast<const T*>(recorded.at(nextRecorded++));
            FollowCopy(field);
        } else if (mode == Mode::Load) {
            if (const std::string* text = source->Attribute(name))
                Load(*text, field);
            else if (required && isReference<T>)
                ThrowUnbound(name.text);
        }
        return *this;
    }

    template <class T>
    void Load(std::string_view text, T& field) {
        Parse(text, field);
    }
    template <class T>
    void Load(std::string_view text, Ref<T>& field) {
        field = As<T>(ResolveOne(text));
    }
    template <class T>
    void Load(std::string_view text, std::vector<Ref<T>>& field) {
        for (const std::string_view reference : Words(text)) {
            for (Node* node : source->Resolve(reference))
                field.push_back(As<T>(*node));
        }
    }
    void Load(std::string_view text, ::Action& field);

    template <class T>
    void FollowCopy(T&) {}
    template <class T>
    void FollowCopy(Ref<T>& field) {
        field = dynamic_cast<T*>(CopyOf(dynamic_cast<Owner*>(field.Get())));
    }
    template <class T>
    void FollowCopy(std::vector<Ref<T>>& field) {
        for (Ref<T>& item : field)
            FollowCopy(item);
    }
    void FollowCopy(::Action& field) { FollowCopy(field.target); }

    template <class T>
    static Ref<T> As(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            const Ref<T> component = node.Get<T>();
            if (!component)
                ThrowLacks(node, typeid(T));
            return component;
        }
    }

    template <class T>
    static T FromNumber(double value) {
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(value);
        else
            return static_cast<T>(ToInt(value));
    }

    template <class T>
    static constexpr bool isReference = requires(T field) {
        field.template As<Node>();
    }
    || requires(T field) { field[0].template As<Node>(); };

    bool Answers(std::string_view name);
    Node& ResolveOne(std::string_view reference);
    Owner* CopyOf(Owner* original) const;
    [[noreturn]] static void ThrowUnbound(std::string_view name);
    [[noreturn]] static void ThrowLacks(const Node& node, const std::type_info& type);

    Mode mode;
    Component* component = nullptr;
    Source* source = nullptr;

    const Copies* copies = nullptr;
    std::vector<const void*> recorded;
    size_t nextRecorded = 0;

    std::string_view actionName;
    double actionValue = 0;
    bool actionFound = false;
};

// The element names that layouts may use. A component's element adds it to the enclosing node; a widget's element makes
// a node of its own that carries it.
struct ComponentType {
    Component::Factory factory;
    bool isWidget;

    static const ComponentType* Find(std::string_view name);

    template <class T>
    static bool Register(std::string_view name, bool isWidget = false) {
        return Add(name, {[] { return std::unique_ptr<Component>(new T); }, isWidget});
    }

private:
    static bool Add(std::string_view name, ComponentType type);
};

// Write one of these in the class's source file.
#define REGISTER_COMPONENT(Class) static const bool registered##Class = ComponentType::Register<Class>(#Class)
#define REGISTER_WIDGET(Class) static const bool registered##Class = ComponentType::Register<Class>(#Class, true)
