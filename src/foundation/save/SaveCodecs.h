#pragma once

#include <memory>
#include <vector>

#include "engine/fields/Fields.h"
#include "foundation/records/Currency.h"
#include "foundation/save/GsonObject.h"

// The forms that saved values take in the file, for the records' `Describe`.

namespace Engine {

template <class T>
struct Codec<Velmora::GsonObject::Property<T>> {
    static void Transfer(Fields& fields, Velmora::GsonObject::Property<T>& property) {
        Codec<T>::Transfer(fields, property.Stored());
    }
};

template <class Record>
struct Codec<Velmora::GsonObject::Property<std::vector<std::shared_ptr<Record>>>> {
    static void Transfer(Fields& fields, Velmora::GsonObject::RecordList<Record>& records) {
        Field(records.Stored()).Transfer(fields);
        if (fields.Reading()) std::erase(records.Stored(), nullptr);
    }
};

/// "12/31/2026 23:59:59".
template <>
struct Codec<Velmora::DateTime> {
    static void Transfer(Fields& fields, Velmora::DateTime& time);
};

/// A plain number for a count, an object for a BigNumber.
template <>
struct Codec<Velmora::CurrencyAmount> {
    static void Transfer(Fields& fields, Velmora::CurrencyAmount& amount);
};

}  // namespace Engine
