#include <thread>

#include "vyhost/java/Bridge.h"

#include "jvm/Jvm.h"

namespace {

using vytest::describe;

class Bridge : public vytest::JvmTest {
protected:
    /// Clears the pending exception and gives its class.
    std::string takeException() {
        const auto failure = own(env->ExceptionOccurred());
        env->ExceptionClear();
        const std::string text = describe(failure.get());
        return text.substr(0, text.find(' '));
    }
};

TEST_F(Bridge, TextCrossesAsStandardUnicode) {
    const auto read = [&](jobject text) {
        return nvjGetUstring(env, static_cast<jstring>(own(text).get()));
    };
    EXPECT_EQ(read(nvjCreateString("é\U0001F600")), u"é\U0001F600");
    EXPECT_EQ(read(nvjCreateString("a\xFF")), u"a\uFFFD");
    EXPECT_EQ(read(nvjCreateString_UTF16(u"")), u"");
    const std::u16string odd{u'a', 0, 0xD800};
    EXPECT_EQ(read(nvjCreateStringFromUString(env, odd)), odd);
    EXPECT_EQ(read(nvjCreateString(nullptr)), u"");
}

TEST_F(Bridge, CreatesObjectsAndArrays) {
    const auto type = own(nvjFindClass("java/lang/Double"));
    const auto made =
        own(nvjCreateObject(type.get(), env->GetMethodID(type.get(), "<init>", "(D)V"), 2.5));
    const jobject initial[] = {made.get(), nullptr};
    EXPECT_EQ(describe(own(nvjCreateObjectArray(2, type.get(), initial)).get()),
              "java.lang.Double[] [2.5, null]");
    const double values[] = {1, -2};
    EXPECT_EQ(describe(own(nvjCreateDoubleArray(2, values)).get()), "double[] [1.0, -2.0]");
}

TEST_F(Bridge, FailureGivesNullAndLeavesTheFirstExceptionPending) {
    EXPECT_EQ(nvjFindClass("no/such/Class"), nullptr);
    EXPECT_EQ(nvjCreateString("after the failure"), nullptr);
    EXPECT_EQ(takeException(), "java.lang.NoClassDefFoundError");

    const auto type = own(nvjFindClass("java/lang/Double"));
    EXPECT_EQ(nvjCreateObject(type.get(), env->GetMethodID(type.get(), "<init>", "()V")), nullptr);
    EXPECT_EQ(takeException(), "java.lang.NoSuchMethodError");

    const auto word = own(nvjCreateString("word"));
    jmethodID valueOf =
        env->GetStaticMethodID(type.get(), "valueOf", "(Ljava/lang/String;)Ljava/lang/Double;");
    EXPECT_EQ(nvjCallStaticObjectMethod(type.get(), valueOf, word.get()), nullptr);
    EXPECT_EQ(takeException(), "java.lang.NumberFormatException");

    for (const std::size_t count : {std::size_t{1} << 30, (std::size_t{1} << 32) + 1}) {
        EXPECT_EQ(nvjCreateDoubleArray(count, nullptr), nullptr);
        EXPECT_EQ(takeException(), "java.lang.OutOfMemoryError");
    }
}

TEST_F(Bridge, ReferencesAreReleased) {
    const int locals = vytest::localReferenceCount();
    const int globals = vytest::globalReferenceCount();
    jobject local = nvjCreateString("kept");
    jobject global = nvjNewGlobalRef(local, false);
    EXPECT_EQ(vytest::localReferenceCount(), locals + 1);
    EXPECT_EQ(vytest::globalReferenceCount(), globals + 1);

    kwb::JObjectDtor::destroy(&local);
    EXPECT_EQ(local, nullptr);
    nvjDeleteGlobalRef(global, false);
    EXPECT_EQ(vytest::globalReferenceCount(), globals);
}

TEST_F(Bridge, AThreadIsAttachedUntilItEnds) {
    const auto threads = own(nvjFindClass("java/lang/Thread"));
    jmethodID activeCount = env->GetStaticMethodID(threads.get(), "activeCount", "()I");
    const auto count = [&] {
        const jint result = env->CallStaticIntMethod(threads.get(), activeCount);
        return env->ExceptionCheck() ? -1 : result;
    };
    const jint before = count();
    std::thread([] { EXPECT_EQ(describe(nvjCreateString("a")), "java.lang.String a"); }).join();
    EXPECT_EQ(count(), before);
}

}  // namespace
