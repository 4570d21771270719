#include "vydatatypes/keyword/Keywords.h"

#include "java/EnumJavaConverter.h"
#include "java/ValueTester.h"

/// The tester of a keyword type, which starts with the code `Name::start`.
#define VY_KEYWORD_TESTER(Name, start)                                                           \
    VY_JAVA_TESTER_FOR(Name, EnumValueDataType<Name>::getType(), getName, new Name(Name::start), \
                       EnumJavaConverter(EnumValueDataType<Name>::getType(),                     \
                                         EnumValueDataType<Name>::getDataTypeName()))

namespace graphics::datatype {

VY_KEYWORD_TESTER(LineStyle, kNone);
VY_KEYWORD_TESTER(MarkerStyle, kNone);
VY_KEYWORD_TESTER(RenderEngineType, kPainters);
VY_KEYWORD_TESTER(TickDir, kIn);

}  // namespace graphics::datatype
