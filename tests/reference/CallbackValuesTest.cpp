#include "vydatatypes/reference/Callback.h"
#include "vydatatypes/reference/HandleOrEmpty.h"
#include "vydatatypes/reference/NumberHandles.h"
#include "vyhost/array/References.h"
#include "vyhost/objects/ObjectArray.h"

#include "reference/Scene.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

using CallbackValues = Scene;

TEST_F(CallbackValues, NullEqualsWhatTheHostFindsEqualToTheEmptyText) {
    const Type type("Callback");
    const ovos::OwnedValue empty = type.fromText(""), blank = type.fromArray(zeros({0, 0})),
                           text = type.fromText("disp(1)");
    EXPECT_TRUE(type->isEqual(nullptr, nullptr));
    for (const auto& [value, equal] :
         {std::pair{empty.get(), true}, {blank.get(), true}, {text.get(), false}}) {
        EXPECT_EQ(type->isEqual(nullptr, value), equal);
        EXPECT_EQ(type->isEqual(value, nullptr), equal);
        EXPECT_EQ(type->compare(value, nullptr) == ovos::OvoOrderRelation::Equal, equal);
    }
    EXPECT_TRUE(type->copy(nullptr).isNull());
    type->destroy(nullptr);
    const ovos::OwnedValue copy(type.get(), type->copy(text.get()));
    EXPECT_NE(copy.get(), text.get());
    EXPECT_TRUE(type->isEqual(copy.get(), text.get()));
}

TEST_F(CallbackValues, ArraysAndTextMakeCallbacksAsTheHostAllows) {
    const Type type("Callback");
    expectArrays(type, {
                           {nullptr, "char 0x0 ''"},
                           {chars("disp(1)"), "char 1x7 'disp(1)'"},
                           {strings({"disp(1)"}), "char 1x7 'disp(1)'"},
                           {strings({"a", "b"}), "cell 1x2 {char 1x1 'a', char 1x1 'b'}"},
                           {functionHandle("f"), "function_handle 1x1 f"},
                           {cell({functionHandle("f"), scalar(2)}),
                            "cell 1x2 {function_handle 1x1 f, double 1x1 [2]}"},
                           {structure(), ":CreateCallback"},
                           {row({1, 2}), ":CreateCallback"},
                       });
    EXPECT_EQ(type.textToText("disp(1)"), "null");
    EXPECT_EQ(type.textToArray(nullptr), "char 0x0 ''");
    EXPECT_TRUE(errorOf([&] { type.fromArray(structure()); }).hooked);
}

TEST_F(CallbackValues, TheArraysAndObjectsOfACallbackCanBeListed) {
    const Type type("Callback");
    const ovos::OvoInterfacePtr line = make("test.Line"), plain = make("test.Plain");
    const Array objects(omCreateOVOSMatrix(1, 2, id("test.Line")));
    omSetArrayElement(const_cast<qaArray_tag*>(objects.get()), 0, line);
    omSetArrayElement(const_cast<qaArray_tag*>(objects.get()), 1, plain);
    const ovos::OwnedValue value = type.fromArray(cell(
        {functionHandle("f"), zeros({0, 0}), objects, nullptr, Array(omCreateOVOSScalar(line))}));

    auto arrays = static_cast<const CallbackDataType*>(type.get())->getNVArrays(value.get());
    std::vector<std::string> listed;
    while (arrays.hasMoreElements()) listed.push_back(describe(arrays.nextElement()));
    EXPECT_EQ(listed, (std::vector<std::string>{"function_handle 1x1 f", "test.Line 1x2",
                                                "test.Line 1x1"}));

    auto interfaces = type->getInterfaces(value.get());
    std::vector<ovos::OvoInterface*> found;
    while (interfaces.hasMoreElements()) found.push_back(interfaces.nextElement());
    EXPECT_EQ(found, (std::vector<ovos::OvoInterface*>{line.get(), plain.get(), line.get()}));
    EXPECT_THROW(interfaces.nextElement(), ovos::ENoElements);

    const ovos::OwnedValue empty = type.fromText("");
    EXPECT_FALSE(type->getInterfaces(empty.get()).hasMoreElements());
    EXPECT_FALSE(type->getInterfaces(nullptr).hasMoreElements());
}

TEST(InvalidDoubleHandle, IsAUserErrorThatSurvivesCopying) {
    const InvalidDoubleHandleException error;
    EXPECT_EQ(error.GetID(), "NORVIX:vy:dt_conv:Matrix_to_HObject:BadHandle");
    EXPECT_EQ(error.GetMessageTxt(), "Invalid object handle");
    boost::exception_ptr kept;
    try {
        error.rethrow();
    } catch (...) {
        kept = boost::current_exception();
    }
    EXPECT_THROW(boost::rethrow_exception(kept), InvalidDoubleHandleException);
    const std::unique_ptr<const InvalidDoubleHandleException> clone(error.clone());
    EXPECT_EQ(clone->GetID(), error.GetID());
}

TEST_F(CallbackValues, HandlesMadeInArraysAreFreedTogether) {
    auto* three = new HandleOrEmpty[3];
    EXPECT_EQ(three[2].getOvoReference(), nullptr);
    delete[] three;
}

}  // namespace
}  // namespace vytest
