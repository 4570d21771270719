#include "vydatatypes/colorarray/Transparency.h"

#include "frame/TypeDefinition.h"
#include "java/JavaInput.h"
#include "java/JavaOutput.h"
#include "java/ValueTester.h"

namespace graphics::datatype {
namespace {

constexpr JavaClass javaAlpha{"com.quorvane.vy.types.VYAlpha"};

/// A `VYAlpha` of a style code, or of a number with the code -1. The second argument of both
/// constructors is always 0.
class MeshAlphaJavaConverter : public AbstractJavaConverter {
public:
    /// Null for no value, for a style without keyword, and when the class is missing.
    ovos::OvoValue to(ovos::OvoValue value) const override {
        const auto* alpha = value.as<const MeshAlpha>();
        if (!alpha || (!alpha->isAlpha() && !alpha->keyword())) return nullptr;
        JavaOutput out(getEnv());
        LocalRef<> object = alpha->isAlpha()
                                ? out.newObject(javaAlpha, "(DI)V", {alpha->getAlpha(), 0})
                                : out.newObject(javaAlpha, "(II)V", {int(alpha->getStyle()), 0});
        return object.release();
    }

    ovos::OvoValue from(ovos::OvoValue other) const override {
        JNIEnv* env = getEnv();
        const jobject object = javaObjectOf(other);
        if (!object) return nullptr;
        requireJavaInstance(env, object, javaAlpha);
        const JavaInput input(env, object, javaAlpha);
        const int style = input.callInt("getStyle");
        if (!MeshAlphaStyle::getInstance().keywordOf(style)) {
            const SourceLine here = SourceLine::current();
            throwError(java_keys::key_InvalidStyle("MeshAlpha", std::to_string(style), here.file,
                                                   here.lineText()));
        }
        if (style == MeshAlphaStyle::kAlpha) return new MeshAlpha(input.callDouble("getAlpha"));
        return new MeshAlpha(static_cast<MeshAlphaStyle::value>(style), 0);
    }

    const char* getJavaTypeName() const override { return javaAlpha.dotted; }
};

}  // namespace

VY_DEFINE_REGISTRATION(MeshAlpha, MeshAlphaJavaConverter);
VY_JAVA_TESTER(MeshAlpha, new MeshAlpha, MeshAlphaJavaConverter);

}  // namespace graphics::datatype
