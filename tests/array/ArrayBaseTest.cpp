/*
 * Tests how ArrayBase holds, copies, fetches, compares and prints its array. Values are built from
 * an array directly or from a CountingProvider, which records fetches and can be made to fail.
 * Results are mostly compared as the text that describe gives, so one string covers class, size
 * and content.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "vydatatypes/core/ArrayBase.h"

#include "support/Arrays.h"
#include "support/Errors.h"

using namespace vytest;
using graphics::datatype::ArrayBase;

namespace {

// The two ways to the data answer differently, so a test can tell which was used: getData copies
// the array and counts, even when it then throws, while ondata calls back at once with 'direct'
// and counts nothing.
struct CountingProvider final : gui_objects::dataprovider::ArrayDataProvider {
    matrix::ArrayPtr getData() override {
        ++fetches;
        if (fails) throw std::runtime_error("no data yet");
        return matrix::ArrayPtr(array.copy());
    }
    void ondata(ArrayBase::DataCallback&& callback) override {
        callback(matrix::ArrayPtr(chars("direct").copy()));
    }

    // Left unset, it plays a provider that has nothing to deliver yet.
    Array array;
    bool fails = false;
    int fetches = 0;
};

ArrayBase over(std::shared_ptr<CountingProvider> provider) {
    ArrayBase value;
    value.setDataProvider(std::move(provider));
    return value;
}

// Joins what each callback receives, so a second call would lengthen the text and a missing one
// would leave it empty.
std::string delivered(const ArrayBase& value) {
    std::string calls;
    value.ondata([&](matrix::ArrayPtr array) { calls += describe(array); });
    return calls;
}

/// The text, or the identifier of the error.
std::string textOf(const ArrayBase& value) {
    vyhost::UtPtr<char> text;
    const Error error = errorOf([&] { text.reset(value.convert_to_string()); });
    EXPECT_FALSE(error.hooked);
    // An error identifier wins over text, and a null pointer without an error reads as "null".
    return !error.id.empty() ? error.id : text ? text.get() : "null";
}

TEST(ArrayBase, DefaultAndNullArrayAnswerAlikeButDiffer) {
    const ArrayBase byDefault, ofNull(nullptr), empty(zeros({0, 0}));
    for (const ArrayBase& value : {byDefault, ofNull}) {
        EXPECT_EQ(value.getPtr(), nullptr);
        EXPECT_EQ(value.getSharedDataCopy().get(), nullptr);
        EXPECT_TRUE(value.isEmpty());
        EXPECT_EQ(delivered(value), "null");
        EXPECT_EQ(textOf(value), "null");
    }
    const ArrayBase* values[] = {&byDefault, &ofNull, &empty};
    for (const ArrayBase* first : values) {
        for (const ArrayBase* second : values) {
            // Comparing with a fresh copy shows that equality does not rest on the address of the
            // ArrayBase. Of the nine pairs, the three that match a value with itself must be
            // equal.
            EXPECT_EQ(*first == ArrayBase(*second), first == second);
        }
    }
}

TEST(ArrayBase, HoldsItsOwnFullCopy) {
    // Sparse input becomes full and a 0x4 char array becomes 0x0, yet 1x0 char and 2x0x3 int8 keep
    // their sizes.
    const std::pair<Array, std::string> cases[] = {
        {sparse(row({0, 5})), "double 1x2 [0 5]"},
        {hugeSparse(1, 2), "double 1x2 [0 0]"},
        {zeros({0, 4}, qaCHAR_CLASS), "char 0x0 ''"},
        {zeros({1, 0}, qaCHAR_CLASS), "char 1x0 ''"},
        {zeros({2, 0, 3}, qaINT8_CLASS), "int8 2x0x3 []"},
        {complex(0, 3, {}), "double 0x3 []"},
        {complex({{1, 2}}), "complex double 1x1 [1+2i]"},
        {zeros({0, 2}, qaCELL_CLASS), "cell 0x2 {}"},
    };
    for (const auto& [array, expected] : cases) {
        const ArrayBase value(array);
        EXPECT_EQ(describe(value.getPtr()), expected);
        EXPECT_EQ(qaGetArrayScope(value.getPtr()), 0) << expected;
        EXPECT_EQ(delivered(value), expected);
    }
}

TEST(ArrayBase, CopiesShareTheDataButNotTheHeader) {
    const Array array = row({1, 2});
    const ArrayBase value(array);
    ArrayBase assigned;
    assigned = value;
    // Assigning a value to itself, and then setting its own pointer, must not release the array
    // before it has been copied.
    assigned = std::as_const(assigned);
    assigned.setPtr(assigned.getPtr());
    const auto handedOut = assigned.getSharedDataCopy();
    EXPECT_EQ(qaGetData(handedOut.get()), qaGetData(array));
    EXPECT_EQ(qaGetArrayScope(handedOut.get()), 1);

    // Turning one header from 1x2 into 2x1 must leave the others at 1x2, although all of them
    // share the same data.
    qaSetM(assigned.getPtr(), 2);
    qaSetN(assigned.getPtr(), 1);
    EXPECT_EQ(describe(value.getPtr()), "double 1x2 [1 2]");
    EXPECT_EQ(describe(handedOut.get()), "double 1x2 [1 2]");
}

TEST(ArrayBase, KeepsItsArrayWhenTheNewOneCannotBeCopied) {
    ArrayBase value(scalar(7));
    // The full copy would need 2^62 * 2 = 2^63 doubles, more bytes than a 64-bit size can count,
    // so copying fails. The old array must still be held afterwards.
    EXPECT_ANY_THROW(value.setPtr(hugeSparse(std::size_t{1} << 62, 2)));
    EXPECT_EQ(describe(value.getPtr()), "double 1x1 [7]");
}

TEST(ArrayBase, AsksItsProviderOnceForAllEarlyCopies) {
    const auto provider = std::make_shared<CountingProvider>();
    provider->array = sparse(row({0, 5}));
    const ArrayBase value = over(provider), early = value;

    // Before any fetch, values with the same provider are equal, and ondata is passed to the
    // provider without a fetch.
    EXPECT_TRUE(value == early && value == over(provider));
    EXPECT_FALSE(value == over(std::make_shared<CountingProvider>()));
    EXPECT_EQ(delivered(value), "char 1x6 'direct'");
    EXPECT_EQ(provider->fetches, 0);

    // Asking the early copy fetches for both: value then delivers the fetched array instead of
    // 'direct', and both give the same pointer.
    EXPECT_FALSE(early.isEmpty());
    EXPECT_EQ(delivered(value), "double 1x2 [0 5]");
    EXPECT_EQ(value.getPtr(), early.getPtr());
    EXPECT_EQ(provider->fetches, 1);

    // A copy taken after the fetch compares by content, as a plain array does, and so differs from
    // values that still go with their provider.
    const ArrayBase late = value;
    EXPECT_TRUE(value == early && late == ArrayBase(row({0, 5})));
    EXPECT_FALSE(value == late || late == value);
}

TEST(ArrayBase, AsksItsProviderAgainUntilItDelivers) {
    const auto provider = std::make_shared<CountingProvider>();
    const ArrayBase value = over(provider);
    // A null answer is not kept as the result, and neither is a failure, so each later request
    // asks the provider again until the 3 arrives.
    EXPECT_EQ(value.getPtr(), nullptr);
    provider->fails = true;
    EXPECT_THROW(value.convert_to_string(), std::runtime_error);
    provider->fails = false;
    provider->array = scalar(3);
    EXPECT_EQ(textOf(value), "[ 3 ]");
}

TEST(ArrayBase, TextIsTheHostsOrElseAShortOneOfItsOwn) {
    const std::string unhandled = "NORVIX:datatypes:UnhandledQaArrayToStringConversion";
    // Rows of up to nine elements are listed and ten give just the size, with 1x2x5 counted as
    // 1x10. Columns and 0x0 give their size as well. Complex rows show real parts alone, so 1+2i
    // and 3+4i read as 1 3. A short cell row raises the error, while a 3x3 cell needs no element
    // text and gives its size.
    const std::pair<Array, std::string> cases[] = {
        {chars("words"), "words"},
        {zeros({1, 0}), "[ ]"},
        {zeros({0, 0}), "[0x0 array]"},
        {zeros({2, 1}), "[2x1 array]"},
        {zeros({1, 9}), "[ 0 0 0 0 0 0 0 0 0 ]"},
        {zeros({1, 2, 5}), "[1x10 array]"},
        {reshaped(row({1, 2, 3, 4}), {1, 2, 2}), "[ 1 2 3 4 ]"},
        {row({0.5, 1e-10, 123456789, -Inf}), "[ 0.5 1e-10 1.23457e+08 -inf ]"},
        {row<float>({0.1f}), "[ 0.1 ]"},
        {row<std::int8_t>({-1, 0, 65}), "[ -1 0 65 ]"},
        {row<std::uint64_t>({UINT64_MAX}), "[ 18446744073709551615 ]"},
        {logical({true, false}), "[ 1 0 ]"},
        {complex({{1, 2}, {3, 4}}), "[ 1 3 ]"},
        {zeros({1, 2}, qaCELL_CLASS), unhandled},
        {zeros({3, 3}, qaCELL_CLASS), "[3x3 array]"},
    };
    for (const auto& [array, expected] : cases) EXPECT_EQ(textOf(ArrayBase(array)), expected);
}

}  // namespace
