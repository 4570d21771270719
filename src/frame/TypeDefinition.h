#pragma once

#include <memory>

#include "vydatatypes/core/DataType.h"
#include "vydatatypes/core/EngineSingleton.h"
#include "vydatatypes/core/Registration.h"

// Definitions of what core/DataType.h declares, for the one source file of a type.

/// Defines the members of `<Name>DataType`. `defaultValue` is evaluated once in the process and
/// never destroyed; `...` are the `DataTypeFacts` after the name.
#define VY_DEFINE_DATA_TYPE(Name, defaultValue, ...)                                            \
    Name##DataType::Name##DataType() : Base(DataTypeFacts{.name = #Name, __VA_ARGS__}) {}       \
    ovos::OvoDataType* Name##DataType::getType() { return &engineSingleton<Name##DataType>(); } \
    ovos::OvoValue Name##DataType::getDefaultValue() const {                                    \
        static const ovos::OvoValue processDefault = defaultValue;                              \
        return processDefault;                                                                  \
    }                                                                                           \
    static_assert(true)

/// Defines `<Name>JC`, which hands each call to a new `...`, and `register<Name>DataType`.
#define VY_DEFINE_REGISTRATION(Name, ...)                                                       \
    ovos::OvoValue Name##JC::to(ovos::OvoValue value) const { return __VA_ARGS__().to(value); } \
    ovos::OvoValue Name##JC::from(ovos::OvoValue object) const {                                \
        return __VA_ARGS__().from(object);                                                      \
    }                                                                                           \
    const char* Name##JC::getJavaTypeName() const { return __VA_ARGS__().getJavaTypeName(); }   \
    void register##Name##DataType() {                                                           \
        registerType(Name##DataType::getType(), std::make_unique<Name##MC>(),                   \
                     std::make_unique<Name##SC>(), std::make_unique<Name##JC>());               \
    }                                                                                           \
    static_assert(true)

/// Defines the singleton of a style class (core/Style.h).
#define VY_DEFINE_STYLE(Style)                                   \
    Style& Style::getInstance() {                                \
        return engineSingleton<Style>([] { return new Style; }); \
    }                                                            \
    static_assert(true)
