#pragma once

#include <string>

#include "vydatatypes/core/JavaConverter.h"
#include "vydatatypes/core/TypedEnumStringType.h"

namespace graphics::datatype {

/// A keyword type as a categorical variable. A label from Java passes the type's text conversion.
class EnumJavaConverter : public AbstractJavaConverter {
public:
    EnumJavaConverter(const VYTypedEnumStringType* type, const char* qualifiedName);

    ovos::OvoValue to(ovos::OvoValue value) const override;
    ovos::OvoValue from(ovos::OvoValue object) const override;
    const char* getJavaTypeName() const override;

    const std::string& getTypeName() const { return typeName_; }

private:
    const VYTypedEnumStringType* type_;
    std::string typeName_;
    std::string qualifiedName_;
};

}  // namespace graphics::datatype
