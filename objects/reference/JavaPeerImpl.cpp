#include "vydatatypes/reference/JavaPeer.h"

#include "vyhost/java/Bridge.h"

#include "frame/TypeDefinition.h"
#include "java/GenericJavaConverter.h"
#include "java/JavaConverterUtils.h"

namespace graphics::datatype {
namespace {

void deleteGlobal(jobject reference) { nvjDeleteGlobalRef(reference, false); }

}  // namespace

JavaPeer& JavaPeer::operator=(const JavaPeer& other) {
    if (this == &other) return *this;
    if (!other.reference_) {
        reference_.reset();
    } else {
        setJavaReference(other.reference_.get());
    }
    return *this;
}

JavaPeer::~JavaPeer() = default;

void JavaPeer::setJavaReference(jobject object) {
    if (!object) return;
    // Should the count not be allocated, the deleter still runs before the error leaves.
    reference_ = boost::shared_ptr<_jobject>(nvjNewGlobalRef(object, false), deleteGlobal);
}

bool JavaPeer::operator==(const JavaPeer& other) const {
    if (!reference_ || !other.reference_) return reference_ == other.reference_;
    return isSameJavaObject(reference_.get(), other.reference_.get());
}

ovos::OvoValue JavaPeerMC::to(ovos::OvoValue value) const {
    const auto* peer = value.as<const JavaPeer>();
    const boost::shared_ptr<_jobject> held = peer ? peer->get_jobject() : nullptr;
    if (!held) return qaCreateDoubleMatrix(0, 0, qaREAL);
    const jobject reference = nvjNewGlobalRef(held.get(), false);
    struct Deleted {
        jobject reference;
        ~Deleted() { nvjDeleteGlobalRef(reference, false); }
    } const deleted{reference};
    return javaConvertJavaObjectToClosestNorvixArray(reference);
}

ovos::OvoValue JavaPeerMC::from(ovos::OvoValue array) const {
    if (array.isNull()) return nullptr;
    jobject object = javaConvertNorvixToClosestJavaObject(array.as<const qaArray_tag>());
    struct Released {
        jobject* object;
        ~Released() { kwb::JObjectDtor::destroy(object); }
    } const released{&object};
    return new JavaPeer(object);
}

ovos::OvoValue JavaPeerSC::to(ovos::OvoValue) const { return nullptr; }
ovos::OvoValue JavaPeerSC::from(ovos::OvoValue) const { return nullptr; }

VY_DEFINE_DATA_TYPE(JavaPeer, nullptr, .sizeInBits = 192, .valueSizeInBytes = 24);
VY_DEFINE_REGISTRATION(JavaPeer, GenericJavaConverter<JavaPeerMC>);

}  // namespace graphics::datatype
