#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/time/TimeUtils.h"

namespace Engine {
class Fields;
}

namespace Velmora {

/// The base of every saved record. A record declares each value as a Property or as a nested record, and lists it under
/// its key in `Describe`. A key that a save lacks leaves the value at its default.
///
///     int owned = data.GoldTickets();           // read
///     data.GoldTickets = 5;                     // write; also += and -=
///     data.BuyManagerIds.Edit().push_back(3);   // change in place
///
/// Every write marks the DataStore dirty, so the next save takes it to the file.
struct GsonObject {
    /// One saved value. It starts as zero, false, empty or MinDateTime unless it is given something else.
    template <typename T>
    class Property {
    public:
        Property() = default;
        explicit Property(T initial) : _value(std::move(initial)) {}
        Property(const Property&) = default;

        const T& operator()() const { return _value; }

        /// Use the reference at once: a change made through it after the next save would go unnoticed.
        T& Edit() {
            MarkDirty();
            return _value;
        }

        Property& operator=(T value) {
            Edit() = std::move(value);
            return *this;
        }
        Property& operator=(const Property& other) {
            Edit() = other._value;
            return *this;
        }

        /// A count stops at the limits of its type and does not wrap.
        Property& operator+=(T amount) requires std::is_arithmetic_v<T> { return *this = Sum(_value, amount, 1); }
        Property& operator-=(T amount) requires std::is_arithmetic_v<T> { return *this = Sum(_value, amount, -1); }

        /// For reading and writing the file, neither of which is a change.
        T& Stored() { return _value; }

    private:
        static T Default() {
            if constexpr (std::same_as<T, DateTime>) return MinDateTime;
            return T();
        }

        static T Sum(T value, T amount, int sign) {
            using Limits = std::numeric_limits<T>;
            const long double sum = value + static_cast<long double>(amount) * sign;
            return static_cast<T>(std::clamp<long double>(sum, Limits::lowest(), Limits::max()));
        }

        T _value = Default();
    };

    /// A list of records, none of them null. They are shared, so a model can keep its record while the list grows, and
    /// after a prestige reset has emptied it.
    template <typename Record>
    using RecordList = Property<std::vector<std::shared_ptr<Record>>>;

private:
    static void MarkDirty();
};

}  // namespace Velmora
