#pragma once

#include "engine/scene/attribute_name.h"

#include <cstdint>
#include <span>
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
    const Attribute* Find(const Key& name) const {
        return sealed.index ? FindIndexed(name) : FindAmong(attributes, name);
    }

    std::string type;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Blueprint> children;

    // Worked out once the blueprint is final, as it is when Of hands it out, so that a spawn need not: a table of its
    // attributes by name, within one that holds those of the whole layout in the order of a spawn; the class that its
    // element names; and how many elements it holds, itself included. A copy, which may yet change, starts without
    // them.
    struct Sealed {
        const uint16_t* index = nullptr;
        const ComponentType* component = nullptr;
        size_t elements = 0;

        Sealed() = default;
        Sealed(const Sealed&) {}
        Sealed& operator=(const Sealed&) {
            index = nullptr;
            component = nullptr;
            elements = 0;
            return *this;
        }
    };
    Sealed sealed;

    // An index is a hash table: its size less one, which is a power of two, then its slots. A slot holds eight bits of
    // the name's hash above those that choose the slot, and the attribute's place plus one; or 0 when it is free. Half
    // of the slots at least are free, so that a search for a name that the element lacks soon meets one.
    static constexpr uint32_t placeMask = 0xff;
    static constexpr uint32_t HashBits(uint32_t hash) { return (hash >> 16) & 0xff00; }

private:
    const Attribute* FindIndexed(const Key& name) const {
        const uint32_t mask = sealed.index[0];
        const uint16_t* const slots = sealed.index + 1;
        for (uint32_t slot = name.hash & mask; slots[slot]; slot = (slot + 1) & mask) {
            if ((slots[slot] & ~placeMask) == HashBits(name.hash)) {
                const Attribute& attribute = attributes[(slots[slot] & placeMask) - 1];
                if (attribute.Name() == name.text)
                    return &attribute;
            }
        }
        return nullptr;
    }
    static const Attribute* FindAmong(std::span<const Attribute> attributes, const Key& name);
};
