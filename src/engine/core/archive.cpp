/*
 * Turns records into JSON text and back, with one set of steps for both directions. Without a
 * reader the steps append to text; with one they look at the value on top of the reader's path.
 * EnterKey and EnterItem push a child onto that path and Leave pops it, so a successful enter
 * needs its Leave, and EndObject has to run while its object is still on top. In Strict mode a
 * value of the wrong kind throws; below the root, a lenient reader skips it.
 */
#include "engine/core/archive.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

using Json = nlohmann::json;

// The parsed document, and the way from its root to the value being read.
struct Archive::Reader {
    // Points into document, which must not change while the path is in use. Only a Strict reader
    // fills keysRead.
    struct Step {
        const Json* value;
        std::string name;
        std::vector<std::string> keysRead = {};
    };

    const Json& Value() const { return *path.back().value; }

    [[noreturn]] void Fail(std::string_view problem) const {
        const std::string place = Place();
        throw std::runtime_error(place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem));
    }

    // Even a lenient reader refuses a document that is the wrong kind of thing as a whole.
    bool Expect(bool isRightKind, std::string_view kind) const {
        if (!isRightKind && (mode == Mode::Strict || path.size() == 1))
            Fail(fmt::format("expected {}", kind));
        return isRightKind;
    }

    // A number out of range is clamped, not refused, in both modes. T is the 64-bit type of the
    // field's sign, while min and max carry the limits of the field itself.
    template <class T>
    void ReadInteger(T& value, T min, T max) const {
        const Json& json = Value();
        if (!Expect(mode == Mode::Strict ? json.is_number_integer() : json.is_number(), "a whole number"))
            return;
        const T wholeMin = min;
        const T wholeMax = max;
        if (mode == Mode::Lenient)
            HalveTheRangeOfANarrowField(min, max);
        // The parser holds a whole number without a minus sign as unsigned, so the middle case
        // gets the negatives: -5 for an unsigned field becomes 0. Its upper bound stops at
        // INT64_MAX, since the largest uint64_t would turn into -1 as an int64_t. Only a lenient
        // reader reaches the last case, with a number such as 2.5.
        if (json.is_number_unsigned())
            value = static_cast<T>(std::min<uint64_t>(json.get<uint64_t>(), max));
        else if (json.is_number_integer())
            value = static_cast<T>(std::clamp<int64_t>(json.get<int64_t>(), static_cast<int64_t>(min),
                                                       static_cast<int64_t>(std::min<uint64_t>(max, INT64_MAX))));
        else
            value = std::clamp(ToInt<T>(json.get<double>()), min, max);
        // Warns where the halved limit, not the field's own, cut the number: a signed 32-bit field
        // in a lenient read takes 2000000000 as 1073741823 and says so, while 1073741823 itself
        // passes quietly.
        const bool halved = (value == max && max != wholeMax) || (value == min && min != wholeMin);
        if (halved && json != value)
            Log::Warning("{}: {} is more than any play counts to, and is read as {}", Place(), json.dump(), value);
    }

    // A count, level or id of a saved game fits in half the range of its field, so that no sum of two overflows; a
    // save that says more was written by no play. A field of 64 bits keeps its whole range, as times and coins do.
    template <class T>
    static void HalveTheRangeOfANarrowField(T& min, T& max) {
        if (max > std::numeric_limits<uint32_t>::max())
            return;
        min /= 2;
        max /= 2;
    }

    std::string Place() const {
        std::string place;
        for (const Step& step : path)
            place += step.name.empty() ? "" : (place.empty() ? "" : ".") + step.name;
        return place;
    }

    Mode mode;
    Json document;
    std::vector<Step> path;
};

namespace {

void WriteString(std::string& out, std::string_view value) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x7f && c != '"' && c != '\\'; };
    // Plain ASCII needs no escaping and is copied as it is. The library escapes the rest, and puts
    // a replacement character for broken UTF-8 where it would otherwise throw.
    if (std::ranges::all_of(value, isPlain))
        out.append(1, '"').append(value).append(1, '"');
    else
        out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The shortest digits that read back to the same number.
template <class T>
void WriteNumber(std::string& out, T value) {
    // The longest double takes 24 characters in this form and a 64-bit integer 20, so to_chars
    // does not run out of room.
    char digits[32];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

// JSON has no infinity and no not-a-number, and a document holding either could never be read again.
template <class T>
T Finite(double value) {
    constexpr double largest = std::numeric_limits<T>::max();
    return std::isnan(value) ? 0 : static_cast<T>(std::clamp(value, -largest, largest));
}

void Separate(std::string& out) {
    // Only a first entry follows an opening bracket. A string that ends in a bracket cannot
    // mislead, as its closing quote comes last.
    if (out.back() != '{' && out.back() != '[')
        out += ',';
}

} // namespace

Archive::Archive() = default;
Archive::~Archive() = default;

Archive::Archive(std::string_view json, Mode mode) : reader(new Reader{mode, {}, {}}) {
    try {
        // The last argument lets comments through: a Strict document may hold them, a lenient one
        // may not.
        reader->document = Json::parse(json, nullptr, true, mode == Mode::Strict);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, and a save's text does not belong in a log.
        throw std::runtime_error(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        // A number too large for a double, such as 1e999, raises another exception than
        // parse_error and ends up here.
        throw std::runtime_error("not valid JSON");
    }
    reader->path.push_back({&reader->document, ""});
}

bool Archive::IsReading() const {
    return reader != nullptr;
}

void Archive::Visit(bool& value) {
    if (!reader)
        text += value ? "true" : "false";
    else if (reader->Expect(reader->Value().is_boolean(), "true or false"))
        value = reader->Value().get<bool>();
}

void Archive::Visit(float& value) {
    if (!reader)
        WriteNumber(text, Finite<float>(value));
    else if (reader->Expect(reader->Value().is_number(), "a number"))
        value = Finite<float>(reader->Value().get<double>());
}

void Archive::Visit(double& value) {
    if (!reader)
        WriteNumber(text, Finite<double>(value));
    else if (reader->Expect(reader->Value().is_number(), "a number"))
        value = reader->Value().get<double>();
}

void Archive::Visit(std::string& value) {
    if (!reader)
        WriteString(text, value);
    else if (reader->Expect(IsAtText(), "a text"))
        value = reader->Value().get<std::string>();
}

void Archive::VisitInteger(int64_t& value, int64_t min, int64_t max) {
    reader ? reader->ReadInteger(value, min, max) : WriteNumber(text, value);
}

void Archive::VisitInteger(uint64_t& value, uint64_t min, uint64_t max) {
    reader ? reader->ReadInteger(value, min, max) : WriteNumber(text, value);
}

void Archive::VisitText(void (*parse)(std::string_view, void*), void* target) {
    if (!reader)
        throw std::logic_error("This kind of field can be read but not written");
    if (!reader->Expect(IsAtText(), "a text"))
        return;
    try {
        parse(reader->Value().get_ref<const std::string&>(), target);
    } catch (const std::runtime_error& error) {
        // Fail adds the place to the message. A lenient reader drops the error and reads on.
        if (reader->mode == Mode::Strict)
            reader->Fail(error.what());
    }
}

// True means there is nothing more to visit. When writing, false adds no text, and the caller
// writes the held value next.
bool Archive::VisitNull(bool isEmpty) {
    if (reader)
        return reader->Value().is_null();
    text += isEmpty ? "null" : "";
    return isEmpty;
}

bool Archive::BeginObject() {
    if (reader)
        return reader->Expect(reader->Value().is_object(), "a record");
    text += '{';
    return true;
}

void Archive::EndObject() {
    if (!reader) {
        text += '}';
    } else if (reader->mode == Mode::Strict) {
        for (const std::string& key : Keys()) {
            if (std::ranges::count(reader->path.back().keysRead, key) == 0)
                reader->Fail(fmt::format("unknown key \"{}\"", key));
        }
    }
}

bool Archive::BeginArray(size_t& count) {
    if (!reader) {
        text += '[';
        return true;
    }
    count = reader->Value().size();
    return reader->Expect(reader->Value().is_array(), "a list");
}

void Archive::EndArray() {
    text += reader ? "" : "]";
}

bool Archive::EnterKey(std::string_view key) {
    if (!reader) {
        Separate(text);
        WriteString(text, key);
        text += ':';
        return true;
    }
    // An absent key leaves the field untouched, and the caller must not call Leave for it.
    const auto found = reader->Value().find(key);
    if (found == reader->Value().end())
        return false;
    // Has to come before the push, after which path.back() is the child and no longer the object
    // being read.
    if (reader->mode == Mode::Strict)
        reader->path.back().keysRead.emplace_back(key);
    reader->path.push_back({&*found, std::string(key)});
    return true;
}

void Archive::EnterItem(size_t index) {
    if (reader)
        reader->path.push_back({&reader->Value()[index], std::to_string(index)});
    else
        Separate(text);
}

void Archive::Leave() {
    if (reader)
        reader->path.pop_back();
}

// False when writing, which is why an enumeration is written as its number.
bool Archive::IsAtText() const {
    return reader && reader->Value().is_string();
}

std::vector<std::string> Archive::Keys() const {
    std::vector<std::string> keys;
    if (reader) {
        for (const auto& item : reader->Value().items())
            keys.push_back(item.key());
    }
    return keys;
}

std::string Archive::TakeText() {
    return std::move(text);
}
