#pragma once

#include "engine/core/parse.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Reads and writes records as JSON. A record lists its fields once, for both:
//
//     void Fields(Archive& a) { a("CoinsInMoneyBox", CoinsInMoneyBox)("X2IsUsed", X2IsUsed); }
//
// A field is a bool, a number, a string, an enumeration (written as its number, read from its name too), a record, a
// vector, array, optional or shared pointer of these, a map from strings to these, or a type that has a Parse and is
// only ever read, such as a sprite. An empty shared pointer is written as a record of defaults.
class Archive {
public:
    // Saves are read leniently: unknown keys are skipped, and a value of the wrong kind leaves the default.
    // Tables and settings are read strictly: either is an error that names the place.
    enum class Mode { Lenient, Strict };

    template <class T>
    Archive& operator()(std::string_view key, T& value) {
        if (EnterKey(key)) {
            Visit(value);
            Leave();
        }
        return *this;
    }

    bool IsReading() const;

    template <class T>
    static std::string Write(const T& record) {
        Archive archive;
        archive.Visit(const_cast<T&>(record));
        return archive.TakeText();
    }

    // Throws when the text is not JSON, or is not the kind of value that `record` is.
    template <class T>
    static void Read(std::string_view json, T& record, Mode mode = Mode::Lenient) {
        Archive(json, mode).Visit(record);
    }

private:
    Archive();
    Archive(std::string_view json, Mode mode);
    ~Archive();

    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            VisitEnum(value);
        } else if constexpr (std::is_integral_v<T>) {
            std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t> wide = value;
            VisitInteger(wide, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
            value = static_cast<T>(wide);
        } else if constexpr (requires { value.Fields(*this); }) {
            if (BeginObject()) {
                value.Fields(*this);
                EndObject();
            }
        } else {
            VisitText([](std::string_view text, void* target) { Parse(text, *static_cast<T*>(target)); }, &value);
        }
    }

    template <class E>
    void VisitEnum(E& value) {
        if (IsAtText())
            return VisitText([](std::string_view text, void* target) { Parse(text, *static_cast<E*>(target)); },
                             &value);
        auto number = static_cast<int>(value);
        Visit(number);
        value = static_cast<E>(number);
    }

    template <class T>
    void Visit(std::vector<T>& values) {
        size_t count = values.size();
        if (!BeginArray(count))
            return;
        if (IsReading())
            values = std::vector<T>(count);
        for (size_t index = 0; index < count; ++index) {
            EnterItem(index);
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = values[index];
                Visit(flag);
                values[index] = flag;
            } else {
                Visit(values[index]);
            }
            Leave();
        }
        EndArray();
    }

    template <class T, size_t N>
    void Visit(std::array<T, N>& values) {
        size_t count = N;
        if (!BeginArray(count))
            return;
        for (size_t index = 0; index < std::min(count, N); ++index) {
            EnterItem(index);
            Visit(values[index]);
            Leave();
        }
        EndArray();
    }

    template <class T>
    void Visit(std::map<std::string, T>& values) {
        if (!BeginObject())
            return;
        for (const std::string& key : Keys())
            values.try_emplace(key);
        for (auto& [key, value] : values)
            (*this)(key, value);
        EndObject();
    }

    template <class T>
    void Visit(std::shared_ptr<T>& pointer) {
        using Record = std::remove_const_t<T>;
        auto record = pointer && !IsReading() ? std::const_pointer_cast<Record>(pointer) : std::make_shared<Record>();
        Visit(*record);
        if (IsReading())
            pointer = std::move(record);
    }

    template <class T>
    void Visit(std::optional<T>& value) {
        if (VisitNull(!value))
            value.reset();
        else
            Visit(value ? *value : value.emplace());
    }

    void Visit(bool& value);
    void Visit(float& value);
    void Visit(double& value);
    void Visit(std::string& value);
    void VisitInteger(int64_t& value, int64_t min, int64_t max);
    void VisitInteger(uint64_t& value, uint64_t min, uint64_t max);
    void VisitText(void (*parse)(std::string_view, void*), void* target);
    bool VisitNull(bool isEmpty);

    bool BeginObject();
    void EndObject();
    bool BeginArray(size_t& count);
    void EndArray();
    bool EnterKey(std::string_view key);
    void EnterItem(size_t index);
    void Leave();
    bool IsAtText() const;
    std::vector<std::string> Keys() const;
    std::string TakeText();

    struct Reader;
    std::unique_ptr<Reader> reader;
    std::string text;
};
