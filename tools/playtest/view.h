#pragma once

#include "engine/scene/node.h"

#include <optional>
#include <string>
#include <vector>

// What a player can see at this moment. Take a new one after every frame.
class View {
public:
    struct Seen {
        Ref<Node> node;
        Rect rect; // The part that shows, in screen pixels, y up.
        // Where its own picture and those below it come in the order of drawing: the first and the last.
        int firstDrawn = 0;
        int lastDrawn = 0;

        // Some of it is drawn after some of the other, and so may hide it.
        bool IsDrawnOver(const Seen& other) const { return lastDrawn > other.firstDrawn; }
    };

    View();

    // In tree order. A node counts when it, or anything below it, shows.
    const std::vector<Seen>& All() const { return seen; }
    // "Name", "Ancestor/Name" or "Name#2"; "Name*" for the first name that begins so.
    std::optional<Seen> Find(std::string_view target) const;
    // Every one that fits "Name" or "Ancestor/Name", whatever its number.
    std::vector<Seen> FindAll(std::string_view target) const;

    // The texts that show at and below a node, a line each.
    std::string TextsOf(const Node& node) const;

    // A pixel at which a finger would reach this node and get an answer.
    static std::optional<Vec2> TapPoint(const Seen& target);
    // Whether the node itself answers touches, and can be reached.
    static bool IsTappable(const Seen& target);

    // Like Find, among all active nodes, also those scrolled out of sight.
    static Ref<Node> FindActive(std::string_view target);

private:
    std::vector<Seen> seen;
};
