/*
 * Finds how many brackets and braces stand open at once at the deepest point of a JSON text, in
 * one pass that neither parses nor recurses: [{}, []] gives 2.
 */
#include "engine/core/json_depth.h"

#include <algorithm>

int JsonDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
        case '[':
        case '{': deepest = std::max(deepest, ++depth); break;
        case ']':
        case '}': --depth; break;
        case '"':
            // What a text holds, escaped quotes too, counts for nothing.
            for (++at; at < text.size() && text[at] != '"'; ++at)
                at += text[at] == '\\';
            break;
        case '/':
            // Comments, where a reader allows them.
            if (text.substr(at, 2) == "//")
                at = std::min(text.find('\n', at), text.size());
            else if (text.substr(at, 2) == "/*")
                at = std::min(text.find("*/", at + 2), text.size()) + 1;
            // After a comment, at rests on its last character, and the loop's own step moves past
            // it.
            break;
        default: break;
        }
    }
    return deepest;
}
