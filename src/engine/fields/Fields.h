#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

namespace Engine {

class Fields;
class Object;

/// A value that does not fit its field. The message says where it stands and what is wrong.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Says how a `T` is read and written: `static void Transfer(Fields&, T&)`. A class with a `Describe(Fields&)` needs
/// none of its own, nor do numbers, texts, enumerations, handles and the usual containers.
template <class T>
struct Codec;

template <class T>
inline constexpr bool IsCopyable = std::is_copy_assignable_v<T>;
template <class T>
inline constexpr bool IsCopyable<std::vector<T>> = IsCopyable<T>;
template <class K, class T, class Less>
inline constexpr bool IsCopyable<std::map<K, T, Less>> = IsCopyable<T>;

/// Refers to a variable of any type that has a codec.
class Field {
public:
    template <class T>
    requires(!std::same_as<std::remove_const_t<T>, Field>) explicit Field(T& value)
        : _value(&value), _transfer(&TransferAs<T>), _copy(&CopyAs<T>) {}

    void Transfer(Fields& fields) const { _transfer(fields, _value); }
    /// `other` has the same type. False when that type cannot be copied.
    bool CopyFrom(const Field& other) const { return _copy(other._value, _value); }

private:
    template <class T>
    static void TransferAs(Fields& fields, void* value) {
        Codec<T>::Transfer(fields, *static_cast<T*>(value));
    }

    template <class T>
    static bool CopyAs([[maybe_unused]] const void* from, [[maybe_unused]] void* to) {
        if constexpr (IsCopyable<T>) *static_cast<T*>(to) = *static_cast<const T*>(from);
        return IsCopyable<T>;
    }

    void* _value;
    void (*_transfer)(Fields&, void*);
    bool (*_copy)(const void*, void*);
};

/// The name under which templates write one value of an enumeration. An enumeration gets names from a function
/// `std::span<const Engine::EnumName> EnumNames(TheEnum)` beside it; JSON always holds the number.
struct EnumName {
    template <class Enum>
    constexpr EnumName(std::string_view text, Enum number) : name(text), value(static_cast<std::int64_t>(number)) {}

    std::string_view name;
    std::int64_t value;
};

/// One walk over a list of fields. A class lists its fields once, in `Describe(Fields&)`; reading and writing JSON,
/// loading a template and cloning are all walks over that list.
class Fields {
public:
    /// `Inspect` visits the values as they are, and neither reads nor writes text.
    enum class Purpose { Read, Write, Inspect };
    enum class Presence { Required, Optional };

    /// What a handle may refer to: `pick` finds it on an object.
    struct LinkType {
        const std::type_info& type;
        Tracked* (*pick)(Object&);
    };

    explicit Fields(Purpose purpose) : _purpose(purpose) {}
    virtual ~Fields() = default;

    /// Reading fails when the field is not given.
    template <class T>
    void Required(std::string_view name, T& value) {
        Member(name, Field(value), Presence::Required);
    }

    /// The value stays as it is when the field is not given (in JSON: or is null).
    template <class T>
    void Optional(std::string_view name, T& value) {
        Member(name, Field(value), Presence::Optional);
    }

    /// A member that is worked out for writing, and never read.
    template <class T>
    void Computed(std::string_view name, T value) {
        if (Writing()) Optional(name, value);
    }
    void Computed(std::string_view name, const char* text) { Computed(name, std::string(text)); }

    bool Reading() const { return _purpose == Purpose::Read; }
    bool Writing() const { return _purpose == Purpose::Write; }
    /// The place being read: a file and line, or a path of members.
    virtual std::string Where() const { return {}; }
    [[noreturn]] void Fail(std::string_view problem) const;

    // The rest is for codecs. Each call concerns the current value; the bodies here visit it and change nothing.

    virtual void Value(bool& /*value*/) {}
    virtual void Value(std::int64_t& /*value*/) {}
    virtual void Value(double& /*value*/) {}
    virtual void Value(float& value);
    virtual void Value(std::string& /*value*/) {}
    /// Writes a text that is no variable of its own; by default, as a `std::string`.
    virtual void WriteText(std::string_view text);
    virtual void Enumeration(std::int64_t& value, std::span<const EnumName> names);
    /// Whether there is a value at all; `present` is the answer unless reading.
    virtual bool HasValue(bool present) { return present; }

    virtual void BeginRecord() {}
    virtual void Member(std::string_view name, const Field& field, Presence presence);
    virtual void EndRecord() {}
    /// The number of items; `count` is the answer unless reading.
    virtual size_t BeginList(size_t count) { return count; }
    virtual void Item(size_t index, const Field& field);
    /// The keys to read; none unless reading.
    virtual std::vector<std::string> BeginMap() { return {}; }
    virtual void Entry(const std::string& key, const Field& field);
    /// Which class the current record is of: the name of its element in XML.
    virtual std::string Kind() const { return {}; }
    /// What a handle that now refers to `target` should refer to.
    virtual Tracked* Link(Tracked* target, const LinkType& type);

    /// For a value with a text form of its own: `parse(text)` answers a `T`, or an `optional<T>` that is empty for a
    /// bad text, and `print(value)` the text, or anything that turns into a `std::string_view`.
    template <class T, class Parse, class Print>
    void AsText(T& value, std::string_view expected, Parse parse, Print print) {
        if (_purpose == Purpose::Inspect) return;
        if (Writing()) return WriteText(print(value));
        std::string text;
        Value(text);
        std::optional<T> parsed = parse(text);
        if (!parsed) FailToParse(text, expected);
        value = std::move(*parsed);
    }

    [[noreturn]] void FailToParse(std::string_view text, std::string_view expected) const;

private:
    Purpose _purpose;
};

/// Exactly `numbers.size()` finite numbers with spaces between them, in any locale.
bool ParseNumbers(std::string_view text, std::span<float> numbers);
/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <Described T>
struct Codec<T> {
    static void Transfer(Fields& fields, T& value) {
        fields.BeginRecord();
        value.Describe(fields);
        fields.EndRecord();
    }
};

template <class T>
requires std::floating_point<T> || std::same_as<T, bool> || std::same_as<T, std::string>
struct Codec<T> {
    static void Transfer(Fields& fields, T& value) { fields.Value(value); }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct Codec<T> {
    static void Transfer(Fields& fields, T& value) {
        auto wide = static_cast<std::int64_t>(value);
        fields.Value(wide);
        if (!fields.Reading()) return;
        if (!std::in_range<T>(wide)) fields.Fail("the number is out of range");
        value = static_cast<T>(wide);
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Transfer(Fields& fields, T& value) {
        std::span<const EnumName> names;
        if constexpr (requires { EnumNames(value); }) names = EnumNames(value);
        auto number = static_cast<std::int64_t>(value);
        fields.Enumeration(number, names);
        value = static_cast<T>(number);
    }
};

/// "x y", or one number for both.
template <>
struct Codec<Vec2> {
    static void Transfer(Fields& fields, Vec2& value);
};

template <>
struct Codec<Color> {
    static void Transfer(Fields& fields, Color& value);
};

template <class T>
struct Codec<std::optional<T>> {
    static void Transfer(Fields& fields, std::optional<T>& value) {
        if (!fields.HasValue(value.has_value())) return value.reset();
        if (!value) value.emplace();
        Codec<T>::Transfer(fields, *value);
    }
};

/// A base class with `static std::shared_ptr<T> Create(std::string_view kind)` is read as the class that the element
/// names.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Transfer(Fields& fields, std::shared_ptr<T>& value) {
        if (!fields.HasValue(value != nullptr)) return value.reset();
        if (!value) value = Make(fields);
        Codec<T>::Transfer(fields, *value);
    }

    static std::shared_ptr<T> Make(Fields& fields) {
        if constexpr (requires { T::Create(fields.Kind()); }) {
            std::shared_ptr<T> made = T::Create(fields.Kind());
            if (!made) fields.Fail("unknown kind " + fields.Kind());
            return made;
        } else {
            return std::make_shared<T>();
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Transfer(Fields& fields, std::vector<T>& items) {
        const size_t count = fields.BeginList(items.size());
        if (fields.Reading()) items = std::vector<T>(count);
        for (size_t i = 0; i < count; ++i) fields.Item(i, Field(items[i]));
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Transfer(Fields& fields, std::map<std::string, T, Less>& entries) {
        if (fields.Reading()) entries.clear();
        for (std::string& key : fields.BeginMap()) entries.try_emplace(std::move(key));
        for (auto& [key, value] : entries) fields.Entry(key, Field(value));
    }
};

/// The path of an object from the component's own; a handle to a component takes it from that object.
template <class T>
struct Codec<Handle<T>> {
    static void Transfer(Fields& fields, Handle<T>& handle) {
        handle = static_cast<T*>(fields.Link(handle.Get(), {typeid(T), &Pick<Object>}));
    }

    template <class Source>
    static Tracked* Pick(Source& object) {
        if constexpr (std::same_as<T, Source>) {
            return &object;
        } else {
            return object.template GetComponent<T>();
        }
    }
};

}  // namespace Engine
