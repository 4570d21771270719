/*
 * Checks how LimitsWithInfs and DataBounds are turned into points for Java and back, without a
 * running virtual machine. The fixture registers a point type with its array, text and Java
 * conversions, then initialises the library, whose converters find that type. Outgoing points are
 * recorded in a shared variable, whose address serves as the Java object; incoming ones are read
 * from the address of a local point. The array conversion refuses non-finite numbers coming in,
 * which makes visible which of the two types passes through it.
 */
#include <cmath>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "vydatatypes/Module.h"
#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vyhost/gui/Point.h"
#include "vyhost/objects/Engine.h"

#include "support/Types.h"

// The Java converters of DataBounds and LimitsWithInfs hand their points to the point type's
// registered conversions. Here an engine of its own registers a stand-in for that type before the
// library, so that the converters' part can be seen without a virtual machine: a "Java object" is
// the address of a point, and the stand-in refuses what is not finite.

namespace vytest {
namespace {

using gui_objects::Point2d;

class StandInPointType final : public graphics::datatype::ValueDataType<Point2d> {
public:
    // Both sizes describe the same amount, 16 bytes of 8 bits, which is room for two doubles.
    StandInPointType()
        : ValueDataType({.name = "Point2d", .sizeInBits = 128, .valueSizeInBytes = 16}) {}
    ovos::OvoValue getDefaultValue() const override { return nullptr; }
};

/// The stand-in's "Java object" of a point.
jobject asObject(const Point2d& point) {
    // The result is the point's own address, so the point must outlive each use of the handle and
    // nobody may delete it.
    return reinterpret_cast<jobject>(const_cast<Point2d*>(&point));
}

/// What the stand-in's Java conversion was last given.
std::optional<Point2d> sentToJava;

[[noreturn]] void refuse() { graphics::datatype::throwInvalidFiniteValue(); }

class StandInPointArrays final : public ovos::OvoTypeConversion {
public:
    // Going out, the numbers are copied unchecked; only the way in tests for finite values. A NaN
    // therefore gets through here.
    ovos::OvoValue to(ovos::OvoValue value) const override {
        const auto* point = value.as<const Point2d>();
        const double pair[] = {point->getX(), point->getY()};
        qaArray_tag* array = qaCreateDoubleMatrix(1, 2, qaREAL);
        std::copy(pair, pair + 2, static_cast<double*>(qaGetWritableData(array)));
        return array;
    }
    ovos::OvoValue from(ovos::OvoValue other) const override {
        const auto* array = other.as<const qaArray_tag>();
        // The count is checked first because elements 0 and 1 are read next.
        if (qaGetNumberOfElements(array) != 2) refuse();
        const double x = graphics::datatype::realElement(array, 0);
        const double y = graphics::datatype::realElement(array, 1);
        if (!std::isfinite(x) || !std::isfinite(y)) refuse();
        return new Point2d(x, y);
    }
};

// Registration takes a text conversion too, but these tests never use one for points, so both
// directions just give null.
class StandInPointText final : public ovos::OvoTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue) const override { return nullptr; }
    ovos::OvoValue from(ovos::OvoValue) const override { return nullptr; }
};

class StandInPointJava final : public ovos::JavaTypeConversion {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        // The point is copied into the shared variable, so the address returned stays valid after
        // the argument is gone. The next call overwrites it.
        sentToJava = *value.as<const Point2d>();
        return &*sentToJava;
    }
    ovos::OvoValue from(ovos::OvoValue object) const override {
        // A null object is refused before it is dereferenced. This is where the InvalidFiniteValue
        // error for null limits comes from.
        if (object.isNull()) refuse();
        return new Point2d(*object.as<const Point2d>());
    }
    const char* getJavaTypeName() const override { return "VYPoint"; }
};

class PointPairs : public testing::Test {
protected:
    PointPairs() {
        // Static, because registration receives its address and the fixture is built anew for each
        // test.
        static StandInPointType pointType;
        graphics::datatype::registerType(&pointType, std::make_unique<StandInPointArrays>(),
                                         std::make_unique<StandInPointText>(),
                                         std::make_unique<StandInPointJava>());
        NVInitialize_vydatatypes();
    }

    /// The stand-in's point from a Java conversion's `to`.
    static Point2d receivedBy(ovos::OvoValue object) {
        EXPECT_EQ(object.as<const Point2d>(), &*sentToJava);
        return *sentToJava;
    }

    // As a member it is constructed before the constructor body runs, so the registrations there
    // already have their engine.
    vyhost::Engine engine_;
};

TEST_F(PointPairs, LimitsGoOutAsTheirPairAndComeBackInOrder) {
    const Type limits("LimitsWithInfs");
    // The infinite end arrives intact, so limits do not pass through the array conversion that
    // would refuse it.
    EXPECT_EQ(receivedBy(limits.java().to(limits.fromArray(row({-Inf, 5})).get())),
              Point2d(-Inf, 5));
    // Null limits go out as the point (0, 0), whereas null bounds go out as null.
    EXPECT_EQ(receivedBy(limits.java().to(nullptr)), Point2d(0, 0));

    const Point2d reversed(4, 2);
    // The pair is put in order on the way in, so (4, 2) becomes [2 4]. Equal coordinates cannot be
    // made increasing and still fail below.
    EXPECT_EQ(limits.toArray(limits.fromJava(asObject(reversed)).get()), "double 1x2 [2 4]");
    const Point2d equal(1, 1);
    EXPECT_EQ(errorOf([&] { limits.fromJava(asObject(equal)); }).id,
              "NORVIX:vy:shaped_arrays:LimitsWithInfsPredicate");
    EXPECT_EQ(errorOf([&] { limits.fromJava(nullptr); }).id, "NORVIX:datatypes:InvalidFiniteValue");
}

TEST_F(PointPairs, BoundsTravelThroughThePointsHostArrays) {
    const Type bounds("DataBounds");
    // Bounds held as single arrive as the same two numbers in a point of doubles.
    EXPECT_EQ(receivedBy(bounds.java().to(bounds.fromArray(row<float>({2, 5})).get())),
              Point2d(2, 5));
    EXPECT_EQ(bounds.java().to(nullptr).as<void>(), nullptr);
    EXPECT_EQ(errorOf([&] {
                  // [-Inf 5] is valid as DataBounds, so the error arises in the point's array
                  // conversion and not when the bounds are made.
                  bounds.java().to(bounds.fromArray(row({-Inf, 5})).get());
              }).id,
              "NORVIX:datatypes:InvalidFiniteValue");

    const Point2d reversed(5, 2);
    EXPECT_EQ(bounds.toArray(bounds.fromJava(asObject(reversed)).get()), "double 1x2 [2 5]");
    EXPECT_TRUE(bounds.java().from(nullptr).isNull());
    // The NaN leaves the point unchecked and is then refused by the predicate of DataBounds, hence
    // the different identifier from the outgoing case.
    const Point2d notANumber(NaN, 1);
    EXPECT_EQ(errorOf([&] { bounds.fromJava(asObject(notANumber)); }).id,
              "NORVIX:vy:shaped_arrays:DataBoundsPredicate");
}

}  // namespace
}  // namespace vytest
