/*
 * Exercises the array library's core: dimensions, shared and deep copies, allocation limits, error
 * identifiers, function handles and the error mode of each thread. Copies share their data until
 * one asks for writable access, and most of the copy tests compare the printed original before and
 * after a change to the copy. Owning wrappers release arrays at the end of a scope, so the tests
 * also depend on who holds an array and for how long.
 */
#include <thread>

#include <gtest/gtest.h>

#include "vyhost/array/Array.h"
#include "vyhost/array/ErrorMode.h"
#include "vyhost/array/Gateway.h"
#include "vyhost/array/Protected.h"
#include "vyhost/array/References.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Struct.h"

#include "support/Arrays.h"
#include "support/Errors.h"

namespace {

using namespace vytest;
using matrix::ArrayPtr;

// Asking for writable data is what detaches a shared copy, so calling this has an effect even if
// nothing is then stored. The cast does not check the class: pass a double array with at least one
// stored value, and keep the array alive while the reference is in use.
double& firstValue(const ArrayPtr& array) {
    return *static_cast<double*>(qaGetWritableData(array.get()));
}

TEST(Shape, AnswersForEveryKindOfDimensions) {
    // Trailing dimensions of 1 are dropped, but two always remain. The column count is the product
    // of everything after the first dimension, so 2x3x4 reports 3 * 4 = 12 columns.
    const struct {
        std::vector<std::size_t> given;
        std::size_t dimensions, rows, columns;
        bool vector;
    } cases[] = {
        {{}, 2, 0, 0, false},
        {{1, 1, 1}, 2, 1, 1, true},
        {{1, 0}, 2, 1, 0, true},
        {{3, 1}, 2, 3, 1, true},
        {{2, 3}, 2, 2, 3, false},
        {{1, 1, 3}, 3, 1, 3, false},
        {{2, 3, 4, 1}, 3, 2, 12, false},
        {{1, 2, 0}, 3, 1, 0, false},
    };
    for (const auto& expected : cases) {
        const Array array = zeros(expected.given);
        SCOPED_TRACE(array);
        EXPECT_EQ(qaGetNumberOfDimensions(array), expected.dimensions);
        EXPECT_EQ(qaGetM(array), expected.rows);
        EXPECT_EQ(qaGetN(array), expected.columns);
        EXPECT_EQ(qaIsVector(array), expected.vector);
        // A full array has a null data pointer exactly when it has no elements, so callers must
        // test the count before reading.
        EXPECT_EQ(qaGetData(array) == nullptr, expected.rows * expected.columns == 0);
    }
}

TEST(SharedCopy, HasItsOwnDimensionsAndScope) {
    const Array original = reshaped(row({1, 2, 3, 4}), {2, 1, 2});
    const ArrayPtr copy(qaCreateSharedCopyNotOnArrayList(original));
    // Resizing touches the copy's own dimensions and not the data: the four values stay at the
    // same address, read as 1x4 through the copy and as 2x1x2 through the original.
    qaSetM(copy.get(), 1);
    qaSetN(copy.get(), 4);
    EXPECT_EQ(qaGetData(copy.get()), qaGetData(original));
    EXPECT_EQ(describe(copy), "double 1x4 [1 2 3 4]");
    EXPECT_EQ(describe(original), "double 2x1x2 [1;2|3;4]");
    EXPECT_EQ(qaGetArrayScope(copy.get()), 0);
    EXPECT_EQ(qaGetArrayScope(original), 1);
}

TEST(SharedCopy, IsDetachedByTheFirstWriteOnly) {
    for (const Array& original : {scalar(1), row({1, 2, 3, 4, 5}), sparse(row({1, 0, 2}))}) {
        const std::string before = describe(original);
        const ArrayPtr copy(original.copy());
        // The copy is detached here, before the store, so its contents must still match. The
        // second request below must return the same address, because the data then has a single
        // holder and needs no further copy.
        double* written = &firstValue(copy);
        EXPECT_EQ(describe(copy), before);
        *written = 9;
        EXPECT_EQ(&firstValue(copy), written);
        EXPECT_EQ(qaGetScalar(copy.get()), 9);
        EXPECT_EQ(describe(original), before);
    }
}

TEST(SharedCopy, OfAContainerIsChangedAlone) {
    const Array cells = cell({scalar(1), {}});
    const Array fields = structure({{"a", {}}, {"b", scalar(1)}});
    const Array objects = object();
    const ArrayPtr cellCopy(cells.copy()), fieldCopy(fields.copy()), objectCopy(objects.copy());
    // The new scalar is handed over to the cell; nothing here releases it afterwards.
    qaSetCell(cellCopy.get(), 1, qaCreateLogicalScalar(true));
    // The field number is looked up in the original, which works because a copy keeps the order of
    // its fields. Null empties the field without removing it.
    qaSetFieldByNumber(fieldCopy.get(), 0, qaGetFieldNumber(fields, "b"), nullptr);
    matrix::setReferent(objectCopy.get(), 0, nullptr);

    EXPECT_EQ(describe(cellCopy), "cell 1x2 {double 1x1 [1], logical 1x1 [1]}");
    EXPECT_EQ(describe(cells), "cell 1x2 {double 1x1 [1], null}");
    EXPECT_EQ(describe(fieldCopy), "struct 1x1 {a: null, b: null}");
    EXPECT_EQ(describe(fields), "struct 1x1 {a: null, b: double 1x1 [1]}");
    EXPECT_EQ(matrix::getReferent(objectCopy.get(), 0), nullptr);
    EXPECT_NE(matrix::getReferent(objects, 0), nullptr);
}

TEST(SharedCopy, IsMadeWrittenAndReleasedOnManyThreads) {
    const Array original = row({1, 2, 3, 4, 5});
    std::vector<std::thread> threads;
    for (int id = 0; id < 4; ++id) {
        // The original is captured by reference, so the threads must be joined before it goes out
        // of scope; id is captured by value because the loop changes it.
        threads.emplace_back([&original, id] {
            for (int i = 0; i < 2000; ++i) {
                const ArrayPtr copy(original.copy());
                // Each thread detaches its own copy while others copy and release the same data. A
                // write that reached the shared data would show up as a sum other than 1 + id.
                firstValue(copy) += id;
                ASSERT_EQ(qaGetScalar(copy.get()), 1 + id);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(describe(original), "double 1x5 [1 2 3 4 5]");
}

TEST(DeepCopy, SharesNoDataButRefersToTheSameObjects) {
    // Null, a missing string and an empty 0x3 array are included because each must survive the
    // copy without data to duplicate.
    const Array original =
        cell({row({1, 2}), object(), {}, strings({"a", missing}), zeros({0, 3})});
    const auto copy = matrix::detail::do_deep_copy(original);
    EXPECT_EQ(describe(copy), describe(original));
    EXPECT_NE(qaGetData(qaGetCell(copy.get(), 0)), qaGetData(qaGetCell(original, 0)));
    // An object's referent is a handle, so both copies must lead to the same identity.
    EXPECT_EQ(matrix::getReferent(qaGetCell(copy.get(), 1), 0)->identity(),
              matrix::getReferent(qaGetCell(original, 1), 0)->identity());
}

TEST(Allocation, OfWhatCannotFitThrowsOutOfMemory) {
    // Two factors of 2^32 multiply to 2^64, which wraps to 0 in 64 bits and would look like an
    // empty array. With half / 8 the count of 2^61 fits, but its size at 8 bytes each wraps.
    // SIZE_MAX columns would need one more column offset than can be counted.
    constexpr std::size_t half = std::size_t{1} << 32;
    const std::function<void()> cases[] = {
        [] {
            zeros({half, half});
        },
        [] {
            zeros({1, half, half});
        },
        [] {
            zeros({half, half / 8});
        },
        [] {
            zeros({half, 100}, qaUINT8_CLASS);
        },
        [] {
            zeros({half, 100}, qaCELL_CLASS);
        },
        [] {
            Quorvane::String::createStringArray({half, 100}, {});
        },
        [] {
            matrix::createReferenceArray(qaOBJECT_CLASS, "Thing", {half, 100});
        },
        [] { hugeSparse(1, SIZE_MAX); },
        [] { matrix::convert_to_full_if_needed(hugeSparse()); },
    };
    // The pointer difference prints the index of the failing case, since the functions have no
    // names.
    for (const auto& call : cases) EXPECT_THROW(call(), std::bad_alloc) << &call - cases;
    // The C-style allocator reports the same overflow by returning null instead of throwing.
    EXPECT_EQ(qaCalloc(half, half), nullptr);
}

TEST(Misuse, RaisesACataloguedErrorAndLeaksNothing) {
    const ArrayPtr cells(qaCreateCellMatrix(1, 1));
    // The string passed to the refused qaSetCell has no other owner, so the call has to release it
    // even though it throws. Index 1 is already out of range in a cell of one element, as is row 2
    // in a matrix of two rows.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { qaSetCell(cells.get(), 1, qaCreateString("a")); }, "NORVIX:array:IndexOutOfRange"},
        {[] {
             qaGetFieldByNumber(structure({{"a", {}}}), 0, -1);
         },
         "NORVIX:array:IndexOutOfRange"},
        {[] {
             hugeSparse(2, 2, {{2, 0, 1}});
         },
         "NORVIX:array:IndexOutOfRange"},
        {[] {
             qaGetCell(structure({{"a", {}}}), 0);
         },
         "NORVIX:array:WrongClass"},
        {[] { Quorvane::String::getString(object()); }, "NORVIX:array:WrongClass"},
        {[] {
             zeros({1, 1}, qaSTRUCT_CLASS);
         },
         "NORVIX:array:WrongClass"},
        {[] {
             qaTranspose(zeros({2, 2, 2}));
         },
         "NORVIX:array:CannotTranspose"},
        {matrix::detail::error_maxlhs, "NORVIX:maxlhs"},
        {matrix::detail::error_maxrhs, "NORVIX:maxrhs"},
        {matrix::detail::error_minrhs, "NORVIX:minrhs"},
    };
    for (const auto& [call, id] : cases) EXPECT_EQ(errorOf(call).id, id);
}

TEST(FunctionHandle, CallsItsCallableAndLivesAsLongAsItsLastHolder) {
    auto seen = std::make_shared<std::string>();
    Nvprotected_qaArray holder(matrix::createFunctionHandle(
        u"@f", [seen](auto arguments) { *seen = describe(arguments[0]); }));
    Nvprotected_qaArray copy = holder;
    // Passing false makes a holder that refers to the handle without owning it. From here copy
    // alone keeps the handle alive, and holder must not be used once copy is emptied.
    holder = Nvprotected_qaArray(copy.get(), false);

    const Array argument = scalar(3);
    const qaArray_tag* arguments[] = {argument};
    qaGetFunctionHandle(holder.get())->call(arguments);
    EXPECT_EQ(*seen, "double 1x1 [3]");
    EXPECT_EQ(qaGetFunctionHandle(argument), nullptr);

    // The two owners are the local pointer and the one captured by the callable. When copy lets
    // go, the count drops to 1, which shows that the callable was destroyed with its handle.
    EXPECT_EQ(seen.use_count(), 2);
    copy = {};
    EXPECT_EQ(seen.use_count(), 1);
}

TEST(ErrorMode, BelongsToTheThreadAndIsRestoredByItsGuard) {
    const matrix::arraylist_alloclist_errormode_guard outer(2);
    {
        const matrix::arraylist_alloclist_errormode_guard inner(1);
        EXPECT_EQ(matrix::getErrorMode(), 1);
        // A new thread starts in mode 0 and does not inherit the 1 set by the thread that created
        // it.
        std::thread([] { EXPECT_EQ(matrix::getErrorMode(), 0); }).join();
    }
    EXPECT_EQ(matrix::getErrorMode(), 2);
}

}  // namespace
