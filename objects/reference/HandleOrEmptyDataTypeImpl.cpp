#include "vydatatypes/reference/HandleOrEmpty.h"
#include "vydatatypes/reference/OvoInterface.h"
#include "vyhost/java/Bridge.h"
#include "vyhost/objects/ObjectArray.h"
#include "vyhost/objects/Repository.h"

#include "frame/TypeDefinition.h"
#include "java/JavaInput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

using ovos::internal::makeInterned;
namespace keys = NORVIX::datatypes::handleoremptydatatype;

constexpr JavaClass javaBean{"com.quorvane.kwb.bean.ZRBObject"};

const ovos::JavaTypeConversion& beanConversion() {
    return *ovos::JavaTypeConversion::getConversion(makeInterned("handle scalar"));
}

/// Its Java form is the host's object bean.
class HandleOrEmptyJavaConverter final : public AbstractJavaConverter {
public:
    ovos::OvoValue to(ovos::OvoValue value) const override {
        const auto* handle = value.as<const HandleOrEmpty>();
        if (!handle || !handle->getHandle() || qaIsEmpty(handle->getHandle())) return nullptr;
        return beanConversion().to(handle->getHandle());
    }
    ovos::OvoValue from(ovos::OvoValue object) const override {
        const jobject bean = javaObjectOf(object);
        if (!bean) return new HandleOrEmpty;
        JavaInput(getEnv(), bean, javaBean);
        const matrix::ArrayPtr array(beanConversion().from(bean).as<qaArray_tag>());
        return new HandleOrEmpty(array.get());
    }
    const char* getJavaTypeName() const override { return javaBean.dotted; }
};

}  // namespace

void throwInvalidVYHandle() { throwError<keys::InvalidVYHandle>(); }
void throwIsEqualException(const keys::IsEqualException& key) { throwError(key); }

matrix::ArrayPtr HandleOrEmpty::chooseArray(const qaArray_tag* array) {
    if (!array || qaIsEmpty(array)) return createEmptyObject();
    if (omIsOVOS(array)) return matrix::ArrayPtr(qaCreateSharedDataCopy(array));
    if (qaIsDouble(array)) return convertDoubleToHandle(array);
    throwInvalidVYHandle();
}

matrix::ArrayPtr HandleOrEmpty::convertDoubleToHandle(const qaArray_tag* array) {
    const ovos::OvoTypeConversion* byNumber = ovos::OvoTypeRepository::getConversion(
        makeInterned("double"), makeInterned(OvoInterfaceDataType::getDataTypeName()));
    if (!byNumber) throwInvalidVYHandle();
    const ovos::OvoInterfacePtr object(
        byNumber->from(ovos::OvoValue::fromDouble(qaGetScalar(array))).as<ovos::OvoInterface>());
    if (!object || object->isDeleted()) throwInvalidVYHandle();
    return arrayOf(object);
}

matrix::ArrayPtr HandleOrEmpty::createEmptyObject() {
    static const ovos::OvoId placeholder = makeInterned("norvix.graphics.GraphicsPlaceholder");
    return matrix::ArrayPtr(omCreateOVOSEmpty(placeholder));
}

bool HandleOrEmptyDataType::isEqual(ovos::OvoValue first, ovos::OvoValue second) const {
    try {
        return ValueDataType::isEqual(first, second);
    } catch (...) {
        throwIsEqualException(keys::IsEqualException());
    }
}

ovos::Enumeration<ovos::OvoInterface*> HandleOrEmptyDataType::getInterfaces(
    ovos::OvoValue value) const {
    const auto* handle = value.as<const HandleOrEmpty>();
    return handle ? handle->getInterfaces() : ovos::Enumeration<ovos::OvoInterface*>();
}

ovos::Enumeration<qaArray_tag*> HandleOrEmptyDataType::getNVArrays(ovos::OvoValue) const {
    return {};
}

ovos::OvoValue HandleOrEmptyMC::to(ovos::OvoValue value) const {
    const auto* handle = value.as<const HandleOrEmpty>();
    return handle ? handle->getSharedObjectCopy() : HandleOrEmpty().getSharedObjectCopy();
}

ovos::OvoValue HandleOrEmptyMC::from(ovos::OvoValue array) const {
    return new HandleOrEmpty(array.as<const qaArray_tag>());
}

ovos::OvoValue HandleOrEmptySC::to(ovos::OvoValue) const { throwError<keys::DataTypeToString>(); }
ovos::OvoValue HandleOrEmptySC::from(ovos::OvoValue) const { throwError<keys::StringToDataType>(); }

VY_DEFINE_DATA_TYPE(HandleOrEmpty, new HandleOrEmpty, .sizeInBits = 128, .valueSizeInBytes = 16);
VY_DEFINE_REGISTRATION(HandleOrEmpty, HandleOrEmptyJavaConverter);
VY_JAVA_TESTER(HandleOrEmpty, new HandleOrEmpty, HandleOrEmptyJavaConverter);

HandleOrEmpty* getTesterDefaultHandleOrEmpty() {
    return HandleOrEmptyConverterTester().value().as<HandleOrEmpty>();
}

}  // namespace graphics::datatype
