#pragma once

#include "engine/scene/node.h"

#include <string>

struct Blueprint;

// A layout file, layouts/<name>.xml in the content, from which nodes are made. docs/layouts.md describes the format.
// Loading is strict: whatever is wrong throws an error that names the file and the line.
class Layout {
public:
    Layout() = default;
    explicit Layout(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool Exists() const;

    // Makes the nodes and binds their fields, and only then runs creation hooks. No parent means the current screen.
    Ref<Node> Spawn(Node* parent = nullptr) const;

    // The same, giving the root's component of a class.
    template <class T>
    Ref<T> Spawn(Node* parent = nullptr) const {
        const Ref<T> component = Spawn(parent)->Get<T>();
        if (!component)
            ThrowLacks(typeid(T));
        return component;
    }

    // Reads the file now rather than at the first Spawn.
    void Preload() const;

    // Builds the layout and throws it away without running any hook. A layout that others only `use` is skipped.
    void Check() const;

private:
    class Builder;

    [[noreturn]] void ThrowLacks(const std::type_info& type) const;

    std::string name;
};

void Parse(std::string_view text, Layout& layout);
