#pragma once

#include "engine/scene/attribute_name.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ComponentType;

// An element of a layout file with its styles, templates, conditions and repetitions worked out.
struct Blueprint {
    struct Place {
        const std::string* file = nullptr;
        int line = 0;

        [[noreturn]] void Fail(std::string_view problem) const;
    };

    using Key = AttributeName;

    class Attribute {
    public:
        Attribute(std::string name, std::string value, Place place)
            : value(std::move(value)), place(place), name(std::move(name)), hash(Key::Hash(this->name)) {}

        const std::string& Name() const { return name; }
        uint32_t Hash() const { return hash; }
        bool Is(const Key& wanted) const { return hash == wanted.hash && name == wanted.text; }

        std::string value;
        Place place;

    private:
        // Set once, with its hash.
        std::string name;
        uint32_t hash;
    };

    // Each file is read once.
    static const Blueprint& Of(const std::string& layoutName);
    static std::string FileOf(std::string_view layoutName);
    // Whether the file declares parameters or slots, and so is made to be used by others.
    static bool IsTemplate(const std::string& layoutName);

    static const std::vector<std::string>& LayerNames();

    bool IsPlainNode() const { return type == "Layout" || type == "Node"; }
    // A search along the attributes, their hashes compared first. An index of each element's attributes by hash was
    // tried, and it spared 3 % of a cold spawn's instructions and no time: of the 23 ms that the popups' cold first
    // spawns take, it won nothing at the median of six runs of the cold-spawn benchmark that switched it on and off
    // between cold spawns of the same popups (-0.07 to 0.6 ms). A spawn waits on memory rather than on this search, and
    // the elements are written with three attributes on average and 29 at most. An index would pay only where the
    // search is a good share of a spawn's work, as with elements of many dozens of attributes.
    const Attribute* Find(const Key& name) const;

    std::string type;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Blueprint> children;

    // Worked out once the blueprint is final, as it is when Of hands it out, so that a spawn need not: the class that
    // its element names, and how many elements it holds, itself included. A copy, which may yet change, starts without
    // them.
    struct Sealed {
        const ComponentType* component = nullptr;
        size_t elements = 0;

        Sealed() = default;
        Sealed(const Sealed&) {}
        Sealed& operator=(const Sealed&) {
            component = nullptr;
            elements = 0;
            return *this;
        }
    };
    Sealed sealed;
};
