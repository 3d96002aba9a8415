/*
 * Builds a data table's JSON by laying its files over one another, from the lowest mounted folder
 * up, starting from a base table where one is named. Resolve gathers and parses the layers, Merge
 * applies each to the result so far, and Text hands out the outcome with the table's name on any
 * error. A shared counter tells kept tables when to read again.
 */
#include "engine/assets/table.h"

#include "engine/assets/content.h"
#include "engine/core/json_depth.h"
#include "engine/core/run_statics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Counted from 0, so a chain of nine tables passes and a tenth throws. This is also what ends a
// table that names itself.
constexpr int deepestBase = 8;
// Tables nest some five deep; a layer laid over them from outside may not go far beyond.
constexpr int deepestTable = 64;

std::string FileOf(std::string_view name) {
    return fmt::format("tables/{}.json", name);
}

void Merge(Json& target, const Json& change) {
    // A plain value, a list or null replaces the target outright; null does not delete a key.
    if (!change.is_object() || !target.is_structured()) {
        target = change;
        return;
    }
    // Keys apply in the order written, so a row added before "*" is changed by it as well.
    for (const auto& [key, value] : change.items()) {
        if (target.is_object()) {
            Merge(target[key], value);
        } else if (key == "*") {
            for (Json& row : target)
                Merge(row, value);
        } else if (const auto index = ParseNumber<size_t>(key); index && *index <= target.size()) {
            Merge(target[*index], value);
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is not a row of the list it changes", key));
        }
    }
}

Json Resolve(std::string_view name, int depth) {
    const auto layers = Content::FindAll(FileOf(name));
    if (layers.empty() || depth > deepestBase)
        throw std::runtime_error(fmt::format("There is no table \"{}\", or it is its own base", name));
    Json table;
    for (const auto& path : layers) {
        const std::string text = ReadFile(path).value_or("");
        // Checked before parsing, since Merge recurses once per level.
        if (JsonDepth(text) > deepestTable)
            throw std::runtime_error(fmt::format("{} is nested deeper than {} levels", path.string(), deepestTable));
        Json layer = Json::parse(text, nullptr, true, true);
        if (layer.is_object() && layer.contains("base")) {
            // Naming a base starts afresh from it, dropping what lower layers had built. The key
            // is then erased so that it does not reach the result.
            table = Resolve(layer["base"].get<std::string>(), depth + 1);
            layer.erase("base");
        }
        Merge(table, layer);
    }
    return table;
}

} // namespace

bool Table::Exists(std::string_view name) {
    return Content::Find(FileOf(name)).has_value();
}

std::string Table::Text(std::string_view name) {
    const auto fail = [name](const std::exception& error) {
        return std::runtime_error(fmt::format("Table {}: {}", name, error.what()));
    };
    try {
        return Resolve(name, 0).dump();
    } catch (const Json::exception& error) {
        throw fail(error);
    } catch (const std::runtime_error& error) {
        throw fail(error);
    }
}

namespace {

std::atomic<uint64_t> forgotten = 0;

} // namespace

const std::atomic<uint64_t>& Table::Forgotten() {
    return forgotten;
}

void Table::ForgetKept() {
    ++forgotten;
}
FORGOTTEN_WITH_THE_RUN(Table::ForgetKept);
