/*
 * Turns the SVG files of the art folder into drawings that need no other file. For each one it
 * gathers the shared definitions, checks the references, reads the geometry from the root tag,
 * splices the definitions in, and then derives the recoloured copies. Files are handled in
 * parallel and meet in one map behind a mutex, which also settles names that clash and the final
 * order.
 */
#include "bake/pictures/drawing.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "bake/core/error.h"
#include "bake/core/parallel.h"
#include "bake/core/strings.h"
#include "bake/pictures/recolour.h"

namespace bake {

namespace {

// Files of this name only supply definitions, and LoadDrawings drops them from the list of
// pictures.
constexpr std::string_view CommonName = "common.svg";

// The <defs> of a common.svg, on one line so that the renderer's messages keep the drawing's own line numbers.
std::string ReadDefinitions(const Path& file) {
    constexpr std::string_view Closing = "</defs>";
    const std::string text = ReadFile(file);
    const size_t start = text.find("<defs>");
    const size_t end = text.rfind(Closing);
    if (start == text.npos || end == text.npos) {
        throw Error(file, "has no <defs>");
    }
    // Runs from the first opening tag to the last closing one, so several blocks come along
    // together with whatever stands between them.
    std::string definitions = text.substr(start, end + Closing.size() - start);
    std::ranges::replace(definitions, '\n', ' ');
    return definitions;
}

// The definitions of every common.svg from the art folder down to the drawing's own.
std::string SharedDefinitions(Path folder, const Path& drawing) {
    std::string definitions;
    // The test comes before the step is added. For "creatures/simple/a.svg" it looks in the art
    // folder, creatures and creatures/simple, and never treats a.svg as a folder.
    for (const Path& step : drawing) {
        if (std::filesystem::exists(folder / CommonName)) {
            definitions += ReadDefinitions(folder / CommonName);
        }
        folder /= step;
    }
    return definitions;
}

// An absent attribute gives nullopt, so the caller can choose a default, but one that is present
// and malformed is an error.
std::optional<std::array<double, 4>> FourNumbers(const Path& source, std::string_view tag, std::string_view attribute) {
    const std::string opening = fmt::format("{}=\"", attribute);
    const size_t at = tag.find(opening);
    if (at == tag.npos) {
        return std::nullopt;
    }
    const std::string_view value = tag.substr(at + opening.size());
    const auto words = Words(value.substr(0, value.find('"')), " ,");
    std::array<double, 4> numbers{};
    // Both checks must precede the transform: the count keeps it inside the array, and the test of
    // each word makes the dereference valid.
    if (words.size() != numbers.size() || !std::ranges::all_of(words, [](auto word) { return !!ToNumber(word); })) {
        throw Error(source, fmt::format("{} needs four numbers", attribute));
    }
    std::ranges::transform(words, numbers.begin(), [](auto word) { return *ToNumber(word); });
    return numbers;
}

void ReadGeometry(Drawing& drawing, std::string_view rootTag) {
    const auto viewBox = FourNumbers(drawing.source, rootTag, "viewBox");
    // A missing viewBox becomes four zeros and so fails the same check as an empty one.
    const auto [left, top, width, height] = viewBox.value_or(std::array<double, 4>{});
    if (width <= 0 || height <= 0) {
        throw Error(drawing.source, "needs a viewBox with a width and a height");
    }
    drawing.width = width;
    drawing.height = height;
    // A viewBox that starts below zero on either axis puts the pivot at the SVG origin; otherwise
    // it stays in the centre. "-20 -30 40 40" gives 20 / 40 = 0.5 from the left and (-30 + 40) /
    // 40 = 0.25 from the bottom.
    if (left < 0 || top < 0) {
        // Subtracting from 0 gives plain 0 when left is 0, where a negation would give -0 and the
        // index would print it so.
        drawing.pivotX = (0 - left) / width;
        drawing.pivotY = (top + height) / height;
    }

    drawing.slice = FourNumbers(drawing.source, rootTag, "data-slice").value_or(drawing.slice);
    const auto& slice = drawing.slice;
    // Opposite borders must fit together: 60 on the left and 50 on the right are refused for a
    // width of 100.
    if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
        throw Error(drawing.source, "data-slice does not fit the viewBox");
    }
}

// The renderer draws nothing for a reference that leads nowhere, and does not say so.
void CheckReferences(const Path& source, std::string_view svg, std::string_view sharedDefinitions) {
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (size_t at = svg.find(opening); at != svg.npos; at = svg.find(opening, at + 1)) {
            const std::string_view rest = svg.substr(at + opening.size());
            // The name ends at whichever closing character comes first, so `url(#glow)` and
            // `href="#glow"` both look for `id="glow"`.
            const std::string definition = fmt::format("id=\"{}\"", rest.substr(0, rest.find_first_of(")\"")));
            if (svg.find(definition) == svg.npos && sharedDefinitions.find(definition) == svg.npos) {
                const int line = 1 + static_cast<int>(std::ranges::count(svg.substr(0, at), '\n'));
                throw Error(source, line, fmt::format("nothing has {}", definition));
            }
        }
    }
}

std::vector<Drawing> Recolour(const Drawing& original, const Recipe& recipe) {
    std::vector<Drawing> copies;
    for (const Recolouring& recolouring : recipe.recolourings) {
        if (!original.name.starts_with(recolouring.folder)) {
            continue;
        }
        const std::string shortName = original.name.substr(recolouring.folder.size());
        if (!HasAnyPrefix(shortName, recolouring.only)) {
            continue;
        }
        for (const auto& [pattern, degrees] : recolouring.copies) {
            Drawing& copy = copies.emplace_back(original);
            copy.name = ReplaceAll(pattern, "*", shortName);
            // Each copy starts from the original's colours, so shifts do not add up.
            copy.svg = ShiftHues(original.svg, degrees, recipe.fixedColours);
        }
    }
    return copies;
}

} // namespace

Drawing Drawing::Parse(const Path& source, std::string svg, std::string_view sharedDefinitions) {
    const size_t rootStart = svg.find("<svg");
    // Searching from npos finds nothing, so the one check below covers both a missing tag and an
    // unclosed one.
    const size_t rootEnd = svg.find('>', rootStart);
    if (rootEnd == svg.npos) {
        throw Error(source, "has no <svg> element");
    }
    CheckReferences(source, svg, sharedDefinitions);

    Drawing drawing;
    drawing.source = source;
    // Only the root tag is passed, so a viewBox on a nested element is not taken for the picture's
    // own. The view points into `svg` and must be finished with before the insertion changes that
    // text.
    ReadGeometry(drawing, std::string_view(svg).substr(rootStart, rootEnd - rootStart));
    drawing.svg = std::move(svg.insert(rootEnd + 1, sharedDefinitions));
    return drawing;
}

std::vector<Drawing> LoadDrawings(const Path& artFolder, const Recipe& recipe) {
    std::vector<Path> files = ListFiles(artFolder, ".svg");
    std::erase_if(files, [](const Path& file) { return file.filename() == CommonName; });

    std::mutex mutex;
    std::map<std::string, Drawing> byName;
    ForEachInParallel(files, [&](const Path& file) {
        Path relative = file.lexically_relative(artFolder);
        Drawing drawing = Drawing::Parse(file, ReadFile(file), SharedDefinitions(artFolder, relative));
        // Parse leaves the name unset. It has to be filled in before Recolour, which matches
        // folders against it, and after SharedDefinitions, since replace_extension changes
        // `relative` itself.
        drawing.name = relative.replace_extension().generic_string();
        std::vector<Drawing> copies = Recolour(drawing, recipe);

        // A picture drawn by hand wins over a copy of the same name, whichever comes first.
        const std::scoped_lock lock(mutex);
        for (Drawing& copy : copies) {
            // try_emplace leaves an existing entry alone, while insert_or_assign below replaces
            // it.
            byName.try_emplace(copy.name, std::move(copy));
        }
        byName.insert_or_assign(drawing.name, std::move(drawing));
    });

    // The map is sorted by name, so the order does not depend on which thread finished first.
    std::vector<Drawing> drawings;
    for (auto& [name, drawing] : byName) {
        drawings.push_back(std::move(drawing));
    }
    return drawings;
}

} // namespace bake
