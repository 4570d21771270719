#include <functional>
#include <new>
#include <regex>

#include "vydatatypes/Module.h"
#include "vydatatypes/core/ConverterTester.h"
#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/java/Bridge.h"

#include "jvm/Jvm.h"

extern "C" void Java_com_quorvane_test_vy_types_Utils_initializeVydatatypesLib(JNIEnv*, jobject);

namespace {

using graphics::datatype::ConverterTester;

/// A test hook whose conversions run what the test gives them.
class Scripted final : public ConverterTester {
public:
    explicit Scripted(std::function<void(JNIEnv*)> action, bool readsText = true)
        : action_(std::move(action)), readsText_(readsText) {}

    jobject doConvertToJava(JNIEnv* env, jobject) override { return act(env); }
    void doConvertFromJava(JNIEnv* env, jobject, jobject) override { act(env); }
    jobject doConvertToJavaFromString(JNIEnv* env, jobject self, const std::string& text) override {
        if (!readsText_) return ConverterTester::doConvertToJavaFromString(env, self, text);
        return act(env);
    }

    int calls = 0;

private:
    jobject act(JNIEnv* env) {
        ++calls;
        action_(env);
        return nullptr;
    }

    std::function<void(JNIEnv*)> action_;
    bool readsText_;
};

class Runners : public vytest::JvmTest {
protected:
    /// Clears the pending exception and gives its class and message, as "java.lang.X: message".
    std::string takeException() {
        const auto thrown = own(env->ExceptionOccurred());
        if (!thrown) return "";
        env->ExceptionClear();
        const auto type = own(env->GetObjectClass(thrown.get()));
        const auto classType = own(env->GetObjectClass(type.get()));
        const auto name = own(static_cast<jstring>(env->CallObjectMethod(
            type.get(), env->GetMethodID(classType.get(), "getName", "()Ljava/lang/String;"))));
        EXPECT_FALSE(env->ExceptionCheck());
        const auto throwable = own(env->FindClass("java/lang/Throwable"));
        const auto message = own(static_cast<jstring>(env->CallObjectMethod(
            thrown.get(),
            env->GetMethodID(throwable.get(), "getMessage", "()Ljava/lang/String;"))));
        EXPECT_FALSE(env->ExceptionCheck());
        return rq::i18n::to_string(nvjGetUstring(env, name.get())) + ": " +
               rq::i18n::to_string(nvjGetUstring(env, message.get()));
    }

    /// What each of the three runners leaves pending for a hook that runs `action`.
    std::vector<std::string> raisedBy(const std::function<void(JNIEnv*)>& action) {
        Scripted hook(action);
        const auto text = own(env->NewStringUTF("1"));
        std::vector<std::string> raised;
        EXPECT_EQ(hook.convertToJava(env, nullptr), nullptr);
        raised.push_back(takeException());
        hook.convertFromJava(env, nullptr, nullptr);
        raised.push_back(takeException());
        EXPECT_EQ(hook.convertToJavaFromString(env, nullptr, text.get()), nullptr);
        raised.push_back(takeException());
        EXPECT_EQ(hook.calls, 3);
        return raised;
    }
};

const std::string inFile = " in file src/java/ConverterTester\\.cpp line \\d+";

TEST_F(Runners, TurnEveryFailureIntoAJavaException) {
    const std::string userError =
        "java.lang.IllegalArgumentException: NORVIX:string:MissingNotSupported [^ ].*";
    const std::string unexpected = "java.lang.RuntimeException: Unexpected exception" + inFile;
    const struct {
        const char* name;
        std::function<void(JNIEnv*)> action;
        std::string toJava, fromJava, fromText;  // Regular expressions.
    } cases[] = {
        {"user error", [](JNIEnv*) { graphics::datatype::throwMissingNotSupported(); }, userError,
         userError, userError + inFile},
        {"user error over a pending Java exception",
         [](JNIEnv* caller) {
             caller->FindClass("no/such/Class");
             graphics::datatype::throwMissingNotSupported();
         },
         userError, userError, userError + inFile},
        {"out of memory", [](JNIEnv*) { throw std::bad_alloc(); }, unexpected, unexpected,
         unexpected},
        {"anything else", [](JNIEnv*) { throw 1; }, unexpected, unexpected, unexpected},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<std::string> raised = raisedBy(test.action);
        ASSERT_EQ(raised.size(), 3U);
        EXPECT_TRUE(std::regex_match(raised[0], std::regex(test.toJava))) << raised[0];
        EXPECT_TRUE(std::regex_match(raised[1], std::regex(test.fromJava))) << raised[1];
        EXPECT_TRUE(std::regex_match(raised[2], std::regex(test.fromText))) << raised[2];
    }
}

TEST_F(Runners, TextIsOptional) {
    Scripted reads([](JNIEnv*) {});
    EXPECT_EQ(reads.convertToJavaFromString(env, nullptr, nullptr), nullptr);
    EXPECT_EQ(takeException(), "");
    EXPECT_EQ(reads.calls, 0);

    Scripted readsNone([](JNIEnv*) {}, false);
    const auto text = own(env->NewStringUTF("1"));
    EXPECT_EQ(readsNone.convertToJavaFromString(env, nullptr, text.get()), nullptr);
    EXPECT_TRUE(std::regex_match(takeException(),
                                 std::regex("java.lang.UnsupportedOperationException: method "
                                            "doConvertToJavaFromString\\(\\) is not implemented" +
                                            inFile)));
}

TEST_F(Runners, TheJavaSetUpRepeatsHarmlessly) {
    NVInitialize_vydatatypes();
    Java_com_quorvane_test_vy_types_Utils_initializeVydatatypesLib(env, nullptr);
    Java_com_quorvane_test_vy_types_Utils_initializeVydatatypesLib(env, nullptr);
    EXPECT_EQ(takeException(), "");
}

TEST_F(Runners, AConverterUsesTheCallingThreadsEnvironmentUntilOneIsSet) {
    struct Converter final : graphics::datatype::AbstractJavaConverter {
        ovos::OvoValue to(ovos::OvoValue) const override { return {}; }
        ovos::OvoValue from(ovos::OvoValue) const override { return {}; }
        const char* getJavaTypeName() const override { return "java.lang.Object"; }
    } converter;
    EXPECT_EQ(converter.getEnv(), env);
    JNIEnv* const other = reinterpret_cast<JNIEnv*>(&converter);
    converter.setEnv(other);
    EXPECT_EQ(converter.getEnv(), other);
    converter.setEnv(nullptr);
    EXPECT_EQ(converter.getEnv(), env);
}

}  // namespace
