// Reads the declarations of all keyword types with this macro in force, and so defines them.
#define VY_KEYWORD_TYPE_DEFINITIONS(Name, ...)                                        \
    KeywordTypeHolder& create##Name##EnumType(KeywordTypeHolder& holder) {            \
        holder.type = createKeywordType(std::make_unique<EnumValueDataType<Name>>(),  \
                                        {VY_FOR_EACH_ROW(VY_ROW_DATA, __VA_ARGS__)}); \
        return holder;                                                                \
    }                                                                                 \
    VYTypedEnumStringType* Name::dataType() {                                         \
        return engineKeywordType<EnumValueDataType<Name>, create##Name##EnumType>();  \
    }                                                                                 \
    const Name& Name::defaultValue() {                                                \
        static constexpr Name processDefault;                                         \
        return processDefault;                                                        \
    }                                                                                 \
    void register##Name##DataType() {                                                 \
        registerKeywordType(EnumValueDataType<Name>::getType(),                       \
                            EnumValueDataType<Name>::getDataTypeName());              \
    }

#include "vydatatypes/core/EngineSingleton.h"
#include "vydatatypes/core/KeywordType.h"

namespace graphics::datatype {

template <class ValueType, KeywordTypeHolder& (*build)(KeywordTypeHolder&)>
static VYTypedEnumStringType* engineKeywordType() {
    static EngineSlot slot(typeid(typename ValueType::EnumValueDataTypeRVXData));
    return static_cast<VYTypedEnumStringType*>(slot.get([]() -> void* {
        KeywordTypeHolder holder;
        return build(holder).type;
    }));
}

}  // namespace graphics::datatype

#include "vydatatypes/keyword/Keywords.h"
