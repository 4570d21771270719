#pragma once

#include <string>
#include <vector>

#include "vydatatypes/core/EnumerationType.h"

#include "java/JavaClass.h"
#include "java/JavaErrors.h"

namespace graphics::datatype {

inline constexpr JavaClass javaCategoricalVariable{"com.quorvane.util.CategoricalVariable"};

/// One of the choices that a categorical variable offers.
struct Category {
    int code;
    std::string name;
    std::u16string displayName;
    bool hidden;
};

/// A category for every row of the table; `codeOf` reads the code from a row's value. The display
/// name is the text of `keyPrefix` and the keyword in the catalog "NORVIX:vydatatypes", or else the
/// keyword.
std::vector<Category> categoriesOf(const VYEnumerationType& table, const std::string& keyPrefix,
                                   int (*codeOf)(ovos::OvoValue));

/// The key prefix of a type: its qualified name and a dot, with "_" for every dot.
std::string displayNamePrefix(const std::string& qualifiedName);

/// Raises JNIClassNotFound or JNIFailedCallingMethod when Java cannot make it.
LocalRef<> newCategoricalVariable(JNIEnv* env, int currentCode,
                                  const std::vector<Category>& categories,
                                  SourceLine where = SourceLine::current());

/// The keyword of the current category. Raises the errors of `JavaInput`.
std::string labelOfCategoricalVariable(JNIEnv* env, jobject variable,
                                       SourceLine where = SourceLine::current());

}  // namespace graphics::datatype
