#include "vydatatypes/reference/JavaPeer.h"
#include "vyhost/java/Bridge.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/GraphicsClasses.h"
#include "vyhost/objects/ObjectArray.h"

#include "Jvm.h"
#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::JavaPeer;

class ReferencesInJava : public JvmTest {
protected:
    /// The text by which Java shows the callback that the array makes.
    std::string displayText(const Array& array) {
        const Type type("Callback");
        const ovos::OwnedValue value = type.fromArray(array);
        const auto object = own(type.toJava(value.get()));
        const auto javaClass = own(env->GetObjectClass(object.get()));
        const jmethodID text =
            env->GetMethodID(javaClass.get(), "getDisplayText", "()Ljava/lang/String;");
        const auto shown = own(static_cast<jstring>(env->CallObjectMethod(object.get(), text)));
        EXPECT_TRUE(type->isEqual(value.get(), type.fromJava(object.get()).get()));
        return describe(shown.get());
    }
};

TEST_F(ReferencesInJava, ACallbackIsShownByItsText) {
    EXPECT_EQ(displayText(chars("disp(1)")), "java.lang.String disp(1)");
    EXPECT_EQ(displayText(functionHandle("redraw")), "java.lang.String redraw");
    EXPECT_EQ(displayText(cell({functionHandle("f"), chars("x")})),
              "java.lang.String {@f}    {'x'}\n");
    EXPECT_EQ(displayText(nullptr), "java.lang.String ");
}

TEST_F(ReferencesInJava, EachPeerHoldsAGlobalReferenceOfItsOwn) {
    const Type type("JavaPeer");
    // The first trip to Java loads the classes that the virtual machine and the bridge keep for
    // good, which are no peer's.
    own(type.toJava(type.fromArray(chars("warm")).get()));
    const int before = globalReferenceCount();
    {
        const ovos::OwnedValue peer = type.fromArray(chars("abc"));
        const ovos::OwnedValue copy(type.get(), type->copy(peer.get()));
        EXPECT_EQ(globalReferenceCount(), before + 2);
        EXPECT_TRUE(type->isEqual(peer.get(), copy.get()));
        EXPECT_FALSE(type->isEqual(peer.get(), type.fromArray(chars("abc")).get()));
        EXPECT_EQ(type.toArray(peer.get()), "char 1x3 'abc'");
        EXPECT_EQ(describe(own(type.toJava(peer.get())).get()),
                  "com.quorvane.kwb.types.NVArrayRef char[[1, 3], [a, b, c]]");

        JavaPeer target(*peer.as<JavaPeer>());
        target = JavaPeer();
        EXPECT_EQ(target.get_jobject(), nullptr);
        EXPECT_EQ(globalReferenceCount(), before + 2);
    }
    EXPECT_EQ(globalReferenceCount(), before);
}

TEST_F(ReferencesInJava, AGraphicsObjectTravelsAsABean) {
    vyhost::defineGraphicsClasses();
    const ovos::OvoInterfacePtr line =
        ovos::OvoClass::getClass(ovos::internal::makeInterned("norvix.graphics.Graphics"))
            ->createObject();
    const Type type("HandleOrEmpty");
    const ovos::OwnedValue value = type.fromArray(Array(omCreateOVOSScalar(line)));
    const auto bean = own(type.toJava(value.get()));
    EXPECT_EQ(describe(bean.get()),
              "com.quorvane.kwb.bean.ZRBObject ZRBObject(norvix.graphics.Graphics)");
    EXPECT_TRUE(type->isEqual(value.get(), type.fromJava(bean.get()).get()));
    EXPECT_EQ(type.toJava(type.fromJava(nullptr).get()), nullptr);
}

}  // namespace
}  // namespace vytest
