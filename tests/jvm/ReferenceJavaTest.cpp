#include "vydatatypes/reference/HandleOrEmpty.h"
#include "vydatatypes/reference/JavaPeer.h"
#include "vyhost/java/Bridge.h"
#include "vyhost/objects/Class.h"
#include "vyhost/objects/GraphicsClasses.h"
#include "vyhost/objects/ObjectArray.h"

#include "Jvm.h"
#include "support/Types.h"

extern "C" {
jobject JNICALL Java_com_quorvane_test_vy_types_HandleOrEmptyNativeTester_get(JNIEnv*, jobject);
void JNICALL Java_com_quorvane_test_vy_types_HandleOrEmptyNativeTester_set(JNIEnv*, jobject,
                                                                           jobject);
}

namespace vytest {
namespace {

using graphics::datatype::getTesterDefaultHandleOrEmpty;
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

TEST_F(ReferencesInJava, TheHandleTesterGivesWhatJavaSetItToAndFreesWhatItReplaces) {
    vyhost::defineGraphicsClasses();
    const auto graphics = [] {
        return ovos::OvoClass::getClass(ovos::internal::makeInterned("norvix.graphics.Graphics"))
            ->createObject();
    };
    const ovos::OvoInterfacePtr line = graphics();
    const Type type("HandleOrEmpty");
    const auto beanOf = [&](const ovos::OvoInterfacePtr& object) {
        return own(type.toJava(type.fromArray(Array(omCreateOVOSScalar(object))).get()));
    };

    const graphics::datatype::HandleOrEmpty* start = getTesterDefaultHandleOrEmpty();
    EXPECT_EQ(start, getTesterDefaultHandleOrEmpty());
    EXPECT_EQ(start->getOvoReference(), nullptr);
    {
        const auto bean = beanOf(line);
        Java_com_quorvane_test_vy_types_HandleOrEmptyNativeTester_set(env, nullptr, bean.get());
        ASSERT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(getTesterDefaultHandleOrEmpty()->getOvoReference(), line);
        EXPECT_EQ(describe(own(Java_com_quorvane_test_vy_types_HandleOrEmptyNativeTester_get(
                                   env, nullptr))
                               .get()),
                  "com.quorvane.kwb.bean.ZRBObject ZRBObject(norvix.graphics.Graphics)");
    }
    // Once Java has let go of its beans and the bridge of their arrays, the hook's value alone
    // keeps the line beside this test. The serial collector collects in full when asked to, and
    // the next bean the bridge makes lets go of the arrays of those collected.
    const auto system = own(env->FindClass("java/lang/System"));
    env->CallStaticVoidMethod(system.get(), env->GetStaticMethodID(system.get(), "gc", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
    beanOf(graphics());
    ASSERT_EQ(line->getReferenceCount(), 2u);

    // Java's null is the empty handle; the value that held the line is destroyed.
    Java_com_quorvane_test_vy_types_HandleOrEmptyNativeTester_set(env, nullptr, nullptr);
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(line->getReferenceCount(), 1u);
    EXPECT_EQ(getTesterDefaultHandleOrEmpty()->getOvoReference(), nullptr);
}

}  // namespace
}  // namespace vytest
