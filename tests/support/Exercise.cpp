/*
 * Puts one type through conversion, copying, comparison and output, and returns an account of what
 * happened as text. exerciseArray and exerciseText supply the input and its description to
 * exerciseInput, which converts it and passes a successful value to exerciseValue. Errors raised
 * by a conversion become part of the account through outcomeOf instead of ending the run.
 */
#include "support/Exercise.h"

#include <new>
#include <string_view>
#include <typeinfo>

#include <boost/core/demangle.hpp>
#include <gtest/gtest.h>

namespace vytest {

std::string outcomeOf(const std::function<std::string()>& call) {
    std::string result;
    const Error error = errorOf([&] {
        // The inner try sees the exception before errorOf turns it into text. A std::out_of_range
        // fails the test by its demangled name, std::bad_alloc is let through, and both are thrown
        // on so that errorOf still records them.
        try {
            result = call();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& thrown) {
            const std::string name = boost::core::demangle(typeid(thrown).name());
            EXPECT_FALSE(name.starts_with("std::") || name.starts_with("boost::"))
                << name << ": " << thrown.what();
            throw;
        }
    });
    return error.id.empty() ? result : error.id;
}

namespace {

/// The types whose values are equal only to themselves, not to their copies.
bool comparedByIdentity(const Type& type) {
    return std::string_view(type->getName()) == "ColorTable";
}

}  // namespace

std::string exerciseValue(const Type& type, ovos::OvoValue value) {
    // Each half has its own outcomeOf, so an error in the array form does not hide the text form.
    const auto forms = [&](ovos::OvoValue shown) {
        return outcomeOf([&] { return type.toArray(shown); }) + " as " +
               outcomeOf([&] { return type.toText(shown); });
    };
    const ovos::OwnedValue copy(type.get(), type->copy(value));
    const std::string account = forms(value);
    // Some types copy no value as a value of their own.
    if (!value.isNull()) {
        EXPECT_EQ(forms(copy.get()), account);
    }

    // A value that holds NaN is not equal even to itself, and one that is compared by identity
    // is equal to nothing else.
    const bool equal = type->isEqual(value, copy.get());
    const bool byIdentity = comparedByIdentity(type) && type->isEqual(value, value);
    EXPECT_TRUE(equal || byIdentity || account.find("NaN") != account.npos || value.isNull())
        << account;
    // The two comparisons must agree in both directions: Equal exactly when isEqual holds.
    EXPECT_EQ(type->compare(value, copy.get()) == ovos::OvoOrderRelation::Equal, equal);
    // The results of these two calls are not used; what matters is that they return for such a
    // value.
    type->isEqual(value, type->getDefaultValue());
    type->getValueSizeInBytes(value);
    return account;
}

namespace {

std::string exerciseInput(const Type& type, const std::function<std::string()>& describeInput,
                          const std::function<ovos::OwnedValue()>& convert) {
    const std::string input = describeInput();
    SCOPED_TRACE(type->getName() + (" from " + input.substr(0, 200)));
    ovos::OwnedValue value;
    // The empty string stands for success, so a non-empty outcome is the identifier of a failed
    // conversion and there is no value to exercise.
    std::string outcome = outcomeOf([&] {
        value = convert();
        return "";
    });
    if (outcome.empty()) outcome = exerciseValue(type, value.get());
    // Destroying the value first lets the check below also notice a destructor that changes the
    // input.
    value = {};
    EXPECT_EQ(describeInput(), input);
    return outcome;
}

}  // namespace

std::string exerciseArray(const Type& type, const qaArray_tag* array) {
    return exerciseInput(
        type, [&] { return describe(array); }, [&] { return type.fromArray(array); });
}

std::string exerciseText(const Type& type, const char* text) {
    return exerciseInput(
        type, [&] { return std::string(text ? text : "null"); },
        [&] { return type.fromText(text); });
}

}  // namespace vytest
