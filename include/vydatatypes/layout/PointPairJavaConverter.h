#pragma once

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/core/Registration.h"
#include "vyhost/gui/Point.h"
#include "vyhost/objects/Value.h"

namespace graphics::datatype {

/// Base of the Java converters of a pair of bounds, which Java holds as a point (lower, upper).
/// Points travel through the registered conversions of the point type, found in the current
/// engine on each call.
class VYDATATYPES_API PointPairJavaConverter : public AbstractJavaConverter {
public:
    /// Both names are qualified; the pair type must have its host-array conversion registered.
    explicit PointPairJavaConverter(const char* pairType,
                                    const char* pointType = VY_PACKAGE_NAME ".Point2d")
        : pairType_(pairType), pointType_(pointType) {}

    /// A point from Java, its smaller number first, through the pair type's host-array conversion.
    /// What the point's conversions raise passes unchanged.
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;

protected:
    ovos::OvoValue pointToJava(const gui_objects::Point2d& point) const;
    /// A new point from a host array, owned by the caller through the point type.
    ovos::OwnedValue pointFromArray(const qaArray_tag* array) const;

private:
    const char* pairType_;
    const char* pointType_;
};

}  // namespace graphics::datatype
