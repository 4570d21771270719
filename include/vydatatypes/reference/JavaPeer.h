#pragma once

#include <boost/shared_ptr.hpp>
#include <jni.h>

#include "vydatatypes/core/Allocation.h"
#include "vydatatypes/core/DataType.h"

namespace graphics::datatype {

/// The Java object that belongs to a graphics object, or none. Each value holds a global reference
/// of its own, deleted with its last holder; host arrays become Java objects, and back, by the
/// bridge's closest match. Nothing is refused, and there is no text form.
class VYDATATYPES_API JavaPeer : public ZeroFilledAllocation {
public:
    JavaPeer() = default;
    explicit JavaPeer(jobject object) { setJavaReference(object); }
    JavaPeer(const JavaPeer& other) : JavaPeer() { setJavaReference(other.reference_.get()); }
    /// An empty peer empties the target.
    JavaPeer& operator=(const JavaPeer& other);
    virtual ~JavaPeer();

    /// The same Java object, asked of the calling thread's virtual machine.
    bool operator==(const JavaPeer& other) const;

    /// Shares the reference; empty for an empty peer.
    boost::shared_ptr<_jobject> get_jobject() const { return reference_; }

private:
    /// A new global reference to the object; null leaves the peer as it is.
    void setJavaReference(jobject object);

    boost::shared_ptr<_jobject> reference_;
};

VY_DATA_TYPE(JavaPeer, ValueDataType<JavaPeer>);

VY_CONVERSIONS(JavaPeer);

}  // namespace graphics::datatype
