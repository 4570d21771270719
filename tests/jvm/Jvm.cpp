#include "jvm/Jvm.h"

#include <stdexcept>
#include <vector>

#include <jvmti.h>

#include "vyhost/foundation/Unicode.h"
#include "vyhost/java/Bridge.h"

/// Read by the address sanitizer, so that the program also runs outside CTest.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return VY_ASAN_OPTIONS;
}

namespace vytest {
namespace {

using vyhost::LocalRef;

/// Starts the virtual machine and gives its tool interface.
jvmtiEnv* start() {
    std::vector<JavaVMOption> options;
    for (const char* option : {VY_JVM_OPTIONS, "-Djava.awt.headless=true"}) {
        options.push_back({const_cast<char*>(option)});
    }
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    void* tools = nullptr;
    const jvmtiCapabilities capabilities{.can_tag_objects = 1};
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK ||
        machine->GetEnv(&tools, JVMTI_VERSION_1_2) != JNI_OK ||
        static_cast<jvmtiEnv*>(tools)->AddCapabilities(&capabilities) != JVMTI_ERROR_NONE) {
        throw std::runtime_error("The Java virtual machine did not start");
    }
    return static_cast<jvmtiEnv*>(tools);
}

jvmtiEnv* machineTools() {
    static jvmtiEnv* const tools = start();
    return tools;
}

/// Marks the calling thread: the machine's own threads make local references at any time.
constexpr jlong countedThread = 1;

void tagThisThread(jlong tag) {
    jthread thread = nullptr;
    machineTools()->GetCurrentThread(&thread);
    machineTools()->SetTag(thread, tag);
    jvm()->DeleteLocalRef(thread);
}

int rootCount(jvmtiHeapReferenceKind kind) {
    struct Tally {
        jvmtiHeapReferenceKind kind;
        int count = 0;
    } tally{kind};
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind found,
                                           const jvmtiHeapReferenceInfo* info, jlong, jlong, jlong,
                                           jlong*, jlong*, jint, void* data) -> jint {
        auto* counted = static_cast<Tally*>(data);
        const bool elsewhere =
            found == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_tag != countedThread;
        counted->count += found == counted->kind && !elsewhere;
        return 0;  // Stop at the roots.
    };
    tagThisThread(countedThread);
    EXPECT_EQ(machineTools()->FollowReferences(0, nullptr, nullptr, &callbacks, &tally),
              JVMTI_ERROR_NONE);
    tagThisThread(0);
    return tally.count;
}

std::string textOf(JNIEnv* env, jobject result) {
    const LocalRef text(env, static_cast<jstring>(result));
    if (env->ExceptionCheck()) return "(Java failed)";
    return rq::i18n::to_string(nvjGetUstring(env, text.get()));
}

}  // namespace

JNIEnv* jvm() {
    machineTools();
    return GetJNIEnvR();
}

int localReferenceCount() { return rootCount(JVMTI_HEAP_REFERENCE_JNI_LOCAL); }

int globalReferenceCount() { return rootCount(JVMTI_HEAP_REFERENCE_JNI_GLOBAL); }

std::string describe(jobject object) {
    if (!object) return "null";
    JNIEnv* env = jvm();
    const LocalRef type(env, env->GetObjectClass(object));
    const LocalRef classes(env, env->GetObjectClass(type.get()));
    const std::string name =
        textOf(env, env->CallObjectMethod(type.get(), env->GetMethodID(classes.get(), "getTypeName",
                                                                       "()Ljava/lang/String;")));

    const LocalRef arrays(env, nvjFindClass("java/util/Arrays"));
    const LocalRef wrapped(env, nvjCreateObjectArray(1, type.get(), &object));
    jmethodID deepToString = env->GetStaticMethodID(arrays.get(), "deepToString",
                                                    "([Ljava/lang/Object;)Ljava/lang/String;");
    const std::string list =
        textOf(env, nvjCallStaticObjectMethod(arrays.get(), deepToString, wrapped.get()));
    return name + " " + list.substr(1, list.size() - 2);
}

JvmTest::JvmTest() : localReferences_(localReferenceCount()) {}

JvmTest::~JvmTest() {
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        ADD_FAILURE() << "A Java exception was left pending";
    }
    EXPECT_EQ(localReferenceCount(), localReferences_) << "Local references were left behind";
}

}  // namespace vytest
