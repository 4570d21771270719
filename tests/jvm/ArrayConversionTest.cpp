#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "vyhost/array/References.h"
#include "vyhost/java/Bridge.h"
#include "vyhost/objects/Conversion.h"

#include "jvm/Jvm.h"
#include "support/Arrays.h"
#include "support/Errors.h"
#include "support/SmallStack.h"

namespace {

using matrix::ArrayPtr;
using vyhost::LocalRef;
using namespace vytest;

const std::string arrayRef = "com.quorvane.kwb.types.NVArrayRef";

class ArrayConversion : public JvmTest {
protected:
    LocalRef<> toJava(const Array& array) { return own(generic->to(array.get()).as<_jobject>()); }
    ArrayPtr fromJava(jobject object) { return ArrayPtr(generic->from(object).as<qaArray_tag>()); }

    LocalRef<> closest(const Array& array) {
        return own(javaConvertNorvixToClosestJavaObject(array.get()));
    }
    static ArrayPtr closest(jobject object) {
        return ArrayPtr(javaConvertJavaObjectToClosestNorvixArray(object));
    }

    jfieldID field(jobject object, const char* name, const char* signature) {
        return env->GetFieldID(own(env->GetObjectClass(object)).get(), name, signature);
    }

    void collectGarbage() {
        const auto system = own(nvjFindClass("java/lang/System"));
        env->CallStaticVoidMethod(system.get(), env->GetStaticMethodID(system.get(), "gc", "()V"));
        ASSERT_FALSE(env->ExceptionCheck());
    }

    const ovos::JavaTypeConversion* generic =
        ovos::JavaTypeConversion::getConversion(ovos::internal::makeInterned("any"));
};

TEST_F(ArrayConversion, EveryArrayComesBackUnchanged) {
    std::vector<Array> arrays = {
        nullptr,
        logical({true, false}),
        charMatrix({"ab", "é"}),
        chars(""),
        row({NaN, -Inf, 0.1}),
        complex({{1, 2}, {3, 0}}),
        zeros({0, std::size_t{1} << 40}),
        hugeSparse(1'000'000, 9, {{5, 1, 2.5}}),
        strings({"a", missing}),
        cell({nullptr, chars("a")}),
        structure({{"a", scalar(1)}}),
        object(),
    };
    for (int id = qaDOUBLE_CLASS; id <= qaUINT64_CLASS; ++id) {
        arrays.push_back(
            reshaped(cast(row({-Inf, -1, 0, 1, 2, Inf}), static_cast<qaClassID>(id)), {2, 1, 3}));
    }
    for (const Array& array : arrays)
        EXPECT_EQ(describe(fromJava(toJava(array).get())), describe(array.get()));
    EXPECT_FALSE(toJava(nullptr));
    EXPECT_EQ(describe(toJava(mat<std::uint8_t>(2, 2, {1, 2, 3, 255})).get()),
              arrayRef + " uint8[[2, 2], [1, 3, 2, -1]]");
}

TEST_F(ArrayConversion, AHeldArrayLivesUntilJavaCollectsItsReference) {
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> alive = captured;
    LocalRef reference =
        toJava(matrix::createFunctionHandle(u"f", [kept = std::move(captured)](auto) {}));
    collectGarbage();
    EXPECT_EQ(qaGetFunctionHandle(fromJava(reference.get()).get())->name, u"f");

    reference = {};
    collectGarbage();
    toJava(scalar(1));
    EXPECT_TRUE(alive.expired());
}

TEST_F(ArrayConversion, RefusesOtherClassesAndTamperedReferences) {
    const Error error = errorOf([&] { fromJava(own(nvjCreateString("a")).get()); });
    EXPECT_EQ(error.id, "NORVIX:JavaConversion:InputParameterInstance");
    EXPECT_EQ(error.arguments, std::vector{arrayRef});

    const LocalRef held = toJava(cell({}));
    jfieldID token = field(held.get(), "token", "J");
    jfieldID elements = field(held.get(), "elements", "Ljava/lang/Object;");
    const std::function<void(jobject)> tamperings[] = {
        [&](jobject it) { env->SetLongField(it, token, env->GetLongField(held.get(), token)); },
        [&](jobject it) { env->SetLongField(it, token, -1); },
        [&](jobject it) { env->SetObjectField(it, elements, nullptr); },
        [&](jobject it) { env->SetObjectField(it, elements, own(env->NewByteArray(2)).get()); },
        [&](jobject it) { env->SetObjectField(it, elements, own(env->NewDoubleArray(1)).get()); },
        [&](jobject it) { env->SetObjectField(it, field(it, "dimensions", "[J"), nullptr); },
    };
    for (const auto& tamper : tamperings) {
        const LocalRef reference = toJava(row({1, 2}));
        tamper(reference.get());
        EXPECT_EQ(errorOf([&] { fromJava(reference.get()); }).id,
                  "NORVIX:JavaBridge:InvalidArrayRef");
    }
}

TEST_F(ArrayConversion, AFullJavaHeapIsAUserError) {
    const Array huge = zeros({1, 20'000'000});
    const Error error = errorOf([&] { toJava(huge); });
    EXPECT_EQ(error.id, "NORVIX:JavaBridge:JavaFailed");
    EXPECT_NE(error.text.find("OutOfMemoryError"), std::string::npos);
}

TEST_F(ArrayConversion, ClosestMatchesGoBothWays) {
    struct Case {
        Array array;
        std::string java;
        /// Where it differs from `array`.
        Array back;
    };
    const Case cases[] = {
        {zeros({0, 0}), "null"},
        {scalar(2.5), "java.lang.Double 2.5"},
        {logical({true}), "java.lang.Boolean true"},
        {column<std::int16_t>({1, 2}), "short[] [1, 2]", row<std::int16_t>({1, 2})},
        {row<float>({}), "float[] []"},
        {chars("é"), "java.lang.String é"},
        {chars(""), "java.lang.String "},
        {strings({"a"}), "java.lang.String a", chars("a")},
        {strings({"a", missing}), "java.lang.String[] [a, null]",
         cell({chars("a"), zeros({0, 0})})},
        {cell({scalar(1), cell({chars("a")})}), "java.lang.Object[] [1.0, [a]]"},
        {row<std::uint8_t>({1, 2}), arrayRef + " uint8[[1, 2], [1, 2]]"},
        {mat(2, 2, {1, 2, 3, 4}), arrayRef + " double[[2, 2], [1.0, 3.0, 2.0, 4.0]]"},
        {sparse(row({0, 1})), arrayRef + " double[[1, 2], null]"},
    };
    for (const auto& [array, java, back] : cases) {
        const LocalRef match = closest(array);
        EXPECT_EQ(describe(match.get()), java);
        EXPECT_EQ(describe(closest(match.get())), describe(back.get() ? back.get() : array.get()));
    }
}

TEST_F(ArrayConversion, DeepCellsSurviveButACycleIsRefused) {
    Array deep = scalar(1);
    for (int i = 0; i < 100; ++i) deep = cell({deep});
    const LocalRef object = closest(deep);
    EXPECT_EQ(describe(closest(object.get())), describe(deep.get()));

    env->SetObjectArrayElement(static_cast<jobjectArray>(object.get()), 0, object.get());
    EXPECT_EQ(errorOf([&] { closest(object.get()); }).id, "NORVIX:JavaBridge:NestedTooDeeply");
}

TEST_F(ArrayConversion, ArraysNestedToAnyDepthGoBothWaysOnASmallStack) {
    runOnStack(smallStack, [&] {
        JNIEnv* const thread = jvm();
        const int locals = localReferenceCount();
        for (const auto nested : {nestedCells, nestedStructures}) {
            auto captured = std::make_shared<int>();
            const std::weak_ptr<int> alive = captured;
            Array original = nested(
                200'000, matrix::createFunctionHandle(u"f", [kept = std::move(captured)](auto) {}));
            const std::string text = describe(original);

            LocalRef held(thread, generic->to(original.get()).as<_jobject>());
            EXPECT_EQ(describe(ArrayPtr(generic->from(held.get()).as<qaArray_tag>())), text);
            {
                const LocalRef match(thread, javaConvertNorvixToClosestJavaObject(original));
                EXPECT_EQ(describe(closest(match.get())), text);
            }

            // Once Java has collected what refers to them, the bridge destroys the arrays that
            // it held last.
            original = nullptr;
            held = {};
            EXPECT_FALSE(alive.expired());
            const auto system = LocalRef(thread, nvjFindClass("java/lang/System"));
            thread->CallStaticVoidMethod(system.get(),
                                         thread->GetStaticMethodID(system.get(), "gc", "()V"));
            ASSERT_FALSE(thread->ExceptionCheck());
            LocalRef(thread, generic->to(scalar(1).get()).as<_jobject>());
            EXPECT_TRUE(alive.expired());
        }
        EXPECT_EQ(localReferenceCount(), locals);
    });
}

TEST_F(ArrayConversion, AnObjectWithoutCounterpartKeepsItsIdentity) {
    const auto object = own(nvjFindClass("java/lang/Thread"));
    Array wrapped = closest(object.get());
    EXPECT_TRUE(env->IsSameObject(closest(wrapped).get(), object.get()));
    const int globals = globalReferenceCount();
    wrapped = nullptr;
    EXPECT_EQ(globalReferenceCount(), globals - 1);
}

}  // namespace
