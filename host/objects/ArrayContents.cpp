#include "objects/ArrayContents.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "vyhost/array/References.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Struct.h"
#include "vyhost/objects/ObjectArray.h"

namespace vyhost {
namespace {

/// The elements of a cell array, or the fields of each element of a structure.
std::vector<const qaArray_tag*> arraysIn(const qaArray_tag* array) {
    std::vector<const qaArray_tag*> inner;
    const std::size_t count = qaGetNumberOfElements(array);
    if (qaIsCell(array)) {
        for (std::size_t i = 0; i < count; ++i) inner.push_back(qaGetCell(array, i));
    } else if (const int fields = qaIsStruct(array) ? qaGetNumberOfFields(array) : 0) {
        for (std::size_t i = 0; i < count; ++i) {
            for (int f = 0; f < fields; ++f) inner.push_back(qaGetFieldByNumber(array, i, f));
        }
    }
    return inner;
}

/// Appends the bytes of a block, with their number so that neighbours cannot be confused.
void append(std::string& key, const void* block, std::size_t size) {
    key += std::to_string(size) + ':';
    if (size > 0) key.append(static_cast<const char*>(block), size);
}

/// All that an array is, but for the arrays inside it.
std::string keyOf(const qaArray_tag* array) {
    std::string key = qaGetClassName(array);
    key += qaIsComplex(array) ? " complex " : " real ";
    append(key, qaGetDimensions(array), qaGetNumberOfDimensions(array) * sizeof(std::size_t));
    if (qaIsStruct(array)) {
        for (int field = 0; field < qaGetNumberOfFields(array); ++field) {
            const char* name = qaGetFieldNameByNumber(array, field);
            append(key, name, std::strlen(name));
        }
    } else if (Quorvane::String::isString(array)) {
        for (const auto& text : Quorvane::String::getString(array)) {
            key += text ? '+' : '-';
            if (text) append(key, text->data(), text->size() * sizeof(char16_t));
        }
    } else if (matrix::holdsReferences(array)) {
        for (std::size_t i = 0; i < qaGetNumberOfElements(array); ++i) {
            const auto& referent = matrix::getReferent(array, i);
            const void* identity = referent ? referent->identity() : nullptr;
            append(key, &identity, sizeof identity);
        }
    } else if (!qaIsCell(array)) {
        const std::size_t stored = qaGetNumberOfStoredElements(array);
        append(key, qaGetData(array), stored * qaGetElementSize(array));
        if (qaIsSparse(array)) {
            append(key, qaGetIr(array), stored * sizeof(std::size_t));
            append(key, qaGetJc(array), (qaGetN(array) + 1) * sizeof(std::size_t));
        }
    }
    return key;
}

}  // namespace

bool haveSameContents(const qaArray_tag* first, const qaArray_tag* second) {
    // Pairs yet to compare, the next last, in place of a call per level of nesting.
    std::vector<std::pair<const qaArray_tag*, const qaArray_tag*>> pending{{first, second}};
    while (!pending.empty()) {
        const auto [one, other] = pending.back();
        pending.pop_back();
        if (one == other) continue;
        if (!one || !other || keyOf(one) != keyOf(other)) return false;
        const auto inner = arraysIn(one), otherInner = arraysIn(other);
        if (inner.size() != otherInner.size()) return false;
        for (std::size_t i = inner.size(); i-- > 0;) pending.emplace_back(inner[i], otherInner[i]);
    }
    return true;
}

std::vector<ovos::OvoInterface*> objectsIn(const qaArray_tag* array) {
    std::vector<ovos::OvoInterface*> objects;
    for (std::vector pending{array}; !pending.empty();) {
        const qaArray_tag* next = pending.back();
        pending.pop_back();
        if (omIsOVOS(next)) {
            for (std::size_t i = 0; i < qaGetNumberOfElements(next); ++i) {
                if (const auto object = omGetArrayElement(next, i)) objects.push_back(object.get());
            }
        } else if (next) {
            const auto inner = arraysIn(next);
            pending.insert(pending.end(), inner.rbegin(), inner.rend());
        }
    }
    return objects;
}

}  // namespace vyhost
