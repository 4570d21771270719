#include <string>
#include <vector>

#include <boost/numeric/conversion/cast.hpp>

#include "vydatatypes/core/ConverterTester.h"
#include "vydatatypes/core/TextArrays.h"
#include "vydatatypes/reference/Callback.h"
#include "vyhost/array/References.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"
#include "vyhost/objects/Repository.h"
#include "vyhost/services/Output.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"
#include "java/JavaConverterUtils.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

constexpr JavaClass javaCallback{"com.quorvane.vy.types.VYCallback"};

/// Owns a callback through its count.
struct CallbackRelease {
    void operator()(NvCallback* callback) const noexcept { DestroyNvCallback(callback); }
};
using CallbackPtr = std::unique_ptr<NvCallback, CallbackRelease>;

NvCallback* callbackOf(ovos::OvoValue value) { return value.as<NvCallback>(); }

/// Whatever stops the host from making the callback, its refusal or a lack of memory for it,
/// becomes CreateCallback.
template <class Make>
NvCallback* createCallback(Make make) {
    try {
        return make();
    } catch (...) {
        throwCreateCallback();
    }
}

NvCallback* createCallbackFromString(const char* text) {
    return createCallback([&] { return NvCallback::createFromString(text); });
}

NvCallback* createCallbackFromArray(const qaArray_tag* array) {
    if (!array) return nullptr;
    return createCallback([&] { return new NvCallback(array); });
}

/// Made once, never destroyed.
const NvCallback& emptyCallback() {
    static const NvCallback* const empty = createCallbackFromString("");
    return *empty;
}

/// The callback's arrays that are not empty, its code first; borrowed from it.
std::vector<qaArray_tag*> arraysOf(ovos::OvoValue value) {
    std::vector<qaArray_tag*> arrays;
    const NvCallback* callback = callbackOf(value);
    if (!callback) return arrays;
    const auto add = [&](const qaArray_tag* array) {
        if (array && !qaIsEmpty(array)) arrays.push_back(const_cast<qaArray_tag*>(array));
    };
    add(callback->getFunction());
    for (int i = 0; i < callback->getArgumentCount(); ++i) add(callback->getArgument(i));
    return arrays;
}

/// The objects of each array in turn, as the data type of "any" finds them.
class NvCallbackObjectEnum final : public ovos::EnumerationUtil<ovos::OvoInterface*> {
public:
    explicit NvCallbackObjectEnum(std::vector<qaArray_tag*> arrays) : arrays_(std::move(arrays)) {
        advance();
    }

    bool hasMoreElements() const override { return inner_.hasMoreElements(); }
    ovos::OvoInterface* nextElement() override {
        ovos::OvoInterface* element = inner_.nextElement();
        if (!inner_.hasMoreElements()) advance();
        return element;
    }

private:
    void advance() {
        static const ovos::OvoId any = ovos::internal::makeInterned("any");
        const ovos::OvoDataType* type = ovos::OvoTypeRepository::getType(any);
        while (type && next_ < arrays_.size()) {
            inner_ = type->getInterfaces(arrays_[next_++]);
            if (inner_.hasMoreElements()) return;
        }
    }

    std::vector<qaArray_tag*> arrays_;
    std::size_t next_ = 0;
    ovos::Enumeration<ovos::OvoInterface*> inner_;
};

/// The text by which Java shows the callback.
std::u16string displayTextOf(const qaArray_tag* array) {
    if (!array) return {};
    if (qaIsChar(array)) return matrix::get_ustring(array);
    if (qaIsFunctionHandle(array)) return qaFunctionHandleToUString(qaGetFunctionHandle(array));
    if (!qaIsCell(array)) return {};

    using services::io::NVStream;
    const auto sink = std::make_shared<services::io::NVStringSink>();
    NVStream& out = NVStream::NVOut();
    out.push(sink);
    struct Popped {
        NVStream& out;
        ~Popped() { out.pop(); }
    } const popped{out};
    services::io::legacy::ioPrintCellArray(array, 1);
    out.flush();
    const std::u16string& printed = sink->getUnicodeString();
    const std::size_t start = printed.find_first_not_of(u' ');
    return start == printed.npos ? std::u16string() : printed.substr(start);
}

class CallbackJavaConverter final : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        CallbackPtr temporary(value.isNull() ? createCallbackFromString("") : nullptr);
        const NvCallback* callback = temporary ? temporary.get() : callbackOf(value);
        const matrix::ArrayPtr array(callback->convertToNorvixArray(true));
        if (array) qaSetArrayScope(array.get(), 0);
        const std::u16string text = displayTextOf(array.get());

        JNIEnv* env = getEnv();
        if (!LocalRef<jclass>(env, findJavaClass(env, javaCallback.slashed().c_str())))
            return nullptr;
        const LocalRef<> reference(env, arrayToJava(array.get()));
        static_cast<void>(boost::numeric_cast<jsize>(text.size()));
        JavaOutput java(env);
        return java
            .newObject(javaCallback, "(Ljava/lang/String;Lcom/quorvane/kwb/types/NVArrayRef;)V",
                       {java.newString(text), reference})
            .release();
    }

    ovos::OvoValue from(ovos::OvoValue object) const override {
        const jobject callback = javaObjectOf(object);
        if (!callback) return createCallbackFromString("");
        const JavaInput input(getEnv(), callback, javaCallback);
        const LocalRef<> reference =
            input.callObject("getCallbackObject", "()Lcom/quorvane/kwb/types/NVArrayRef;");
        const matrix::ArrayPtr array = arrayFromJava(reference.get());
        if (array) qaSetArrayScope(array.get(), 0);
        return createCallbackFromArray(array.get());
    }

    const char* getJavaTypeName() const override { return javaCallback.dotted; }
};

/// Converts a new empty callback each time, and keeps nothing.
class CallbackConverterTester final : public ConverterTester {
public:
    jobject doConvertToJava(JNIEnv* env, jobject) override {
        const CallbackPtr fresh(createCallbackFromString(""));
        return javaObjectOf(converterFor(env).to(fresh.get()));
    }
    void doConvertFromJava(JNIEnv* env, jobject, jobject value) override {
        const CallbackPtr converted(callbackOf(converterFor(env).from(value)));
    }

    /// A new Java string of what `name` gives; null, with a Java exception pending, when it fails.
    template <class Name>
    static jstring javaName(JNIEnv* env, Name name) noexcept try {
        return static_cast<jstring>(JavaOutput(env).newString(name()).release());
    } catch (...) {
        reportToJava(env);
        return nullptr;
    }

private:
    static CallbackJavaConverter converterFor(JNIEnv* env) {
        CallbackJavaConverter converter;
        converter.setEnv(env);
        return converter;
    }
};

}  // namespace

void throwCreateCallback() { throwError<NORVIX::datatypes::callback::CreateCallback>(); }

bool CallbackDataType::isEqual(ovos::OvoValue first, ovos::OvoValue second) const {
    const NvCallback* one = callbackOf(first);
    const NvCallback* other = callbackOf(second);
    if (!one && !other) return true;
    if (one && other) return one->isEqual(other);
    return emptyCallback().isEqual(one ? one : other);
}

ovos::OvoValue CallbackDataType::copy(ovos::OvoValue value) const {
    const NvCallback* callback = callbackOf(value);
    return callback ? callback->clone() : nullptr;
}

void CallbackDataType::destroy(ovos::OvoValue value) const { DestroyNvCallback(callbackOf(value)); }

ovos::Enumeration<ovos::OvoInterface*> CallbackDataType::getInterfaces(ovos::OvoValue value) const {
    return ovos::Enumeration<ovos::OvoInterface*>(new NvCallbackObjectEnum(arraysOf(value)));
}

ovos::Enumeration<qaArray_tag*> CallbackDataType::getNVArrays(ovos::OvoValue value) const {
    return ovos::Enumeration(arraysOf(value));
}

ovos::OvoValue CallbackMC::to(ovos::OvoValue value) const {
    const NvCallback* callback = callbackOf(value);
    return callback ? callback->convertToNorvixArray(true) : qaCreateString("");
}

ovos::OvoValue CallbackMC::from(ovos::OvoValue other) const {
    const auto* array = other.as<const qaArray_tag>();
    if (array && Quorvane::String::isString(array))
        return createCallbackFromArray(utils::zqStringToQaArray(array).get());
    return createCallbackFromArray(array);
}

ovos::OvoValue CallbackSC::to(ovos::OvoValue) const { return nullptr; }
ovos::OvoValue CallbackSC::from(ovos::OvoValue text) const {
    return createCallbackFromString(text.as<const char>());
}

VY_DEFINE_DATA_TYPE(Callback, nullptr, .sizeInBits = 704, .valueSizeInBytes = 88);
VY_DEFINE_REGISTRATION(Callback, CallbackJavaConverter);

VY_TESTER_EXPORT(jobject, Callback, get)(JNIEnv* env, jobject self) {
    return CallbackConverterTester().convertToJava(env, self);
}
VY_TESTER_EXPORT(void, Callback, set)(JNIEnv* env, jobject self, jobject value) {
    CallbackConverterTester().convertFromJava(env, self, value);
}
VY_TESTER_EXPORT(jstring, Callback, getJavaTypeName)(JNIEnv* env, jobject) {
    return CallbackConverterTester::javaName(env, [] { return javaCallback.dotted; });
}
VY_TESTER_EXPORT(jstring, Callback, getNativeTypeName)(JNIEnv* env, jobject) {
    return CallbackConverterTester::javaName(
        env, [] { return CallbackDataType::getType()->getDeclarationName(); });
}

}  // namespace graphics::datatype
