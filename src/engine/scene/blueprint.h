#pragma once

#include <string>
#include <string_view>
#include <vector>

// An element of a layout file with its styles, templates, conditions and repetitions worked out.
struct Blueprint {
    struct Place {
        const std::string* file = nullptr;
        int line = 0;

        [[noreturn]] void Fail(std::string_view problem) const;
    };

    struct Attribute {
        std::string name;
        std::string value;
        Place place;
    };

    // Each file is read once.
    static const Blueprint& Of(const std::string& layoutName);
    static std::string FileOf(std::string_view layoutName);
    // Whether the file declares parameters or slots, and so is made to be used by others.
    static bool IsTemplate(const std::string& layoutName);

    static const std::vector<std::string>& LayerNames();

    bool IsPlainNode() const { return type == "Layout" || type == "Node"; }
    const Attribute* Find(std::string_view name) const;

    std::string type;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Blueprint> children;
};
