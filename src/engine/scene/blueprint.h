#pragma once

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

    // An attribute's name with a hash of it, by which an element's index finds it: a spawn asks each element for every
    // attribute that its node and components know, and most of them it lacks.
    struct Key {
        constexpr Key(std::string_view text) : text(text), hash(Hash(text)) {}
        constexpr Key(const char* text) : Key(std::string_view(text)) {}
        Key(const std::string& text) : Key(std::string_view(text)) {}

        static constexpr uint32_t Hash(std::string_view text) {
            uint32_t hash = 2166136261u;
            for (const char c : text)
                hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
            return hash;
        }

        std::string_view text;
        uint32_t hash;
    };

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
    const Attribute* Find(const Key& name) const;

    std::string type;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Blueprint> children;

    // Worked out once the blueprint is final, as it is when Of hands it out, so that a spawn need not: a table of its
    // attributes by name, within one that holds those of the whole layout in the order of a spawn; and the class that
    // its element names. A copy, which may yet change, starts without them.
    struct Sealed {
        const uint32_t* index = nullptr;
        const ComponentType* component = nullptr;

        Sealed() = default;
        Sealed(const Sealed&) {}
        Sealed& operator=(const Sealed&) {
            index = nullptr;
            component = nullptr;
            return *this;
        }
    };
    Sealed sealed;
};
