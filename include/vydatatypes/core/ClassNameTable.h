#pragma once

#include <map>
#include <string>

#include "vydatatypes/Export.h"
#include "vyhost/array/Array.h"

// The table that relates the short type names of graphics objects and user-interface components
// ("axes", "uibutton") to the classes that implement them. It is one per process.

namespace vydatatypes::typemap {

/// Descending byte order, in which a key stands before each of its proper prefixes.
struct SizeOrder {
    bool operator()(const std::string& a, const std::string& b) const { return b < a; }
};

using ClassNameMap = std::multimap<std::string, std::string, SizeOrder>;

/// Each view is made at its first use and lives until the library is unloaded. Any thread may
/// read them; the test hooks below change the first two and must run alone.
/// Type name to class name, for graphics objects.
VYDATATYPES_API const ClassNameMap* getClassNameMap();
/// Class name to type name, as the class-name view stood at its first use.
VYDATATYPES_API const ClassNameMap* getReverseClassNameMap();
/// Type name to class name, for graphics objects and user-interface components; fixed once made.
VYDATATYPES_API const ClassNameMap* getMergedObjectAndUIComponentTypeMap();

/// Adds the pair to the class-name and reverse views, unless the type name is already held.
VYDATATYPES_API void testAddClassToMap(std::string typeName, std::string className);
/// Erases every pair under the type name from the class-name view and every pair under the class
/// name from the reverse view.
VYDATATYPES_API void testRemoveClassFromMap(std::string typeName, std::string className);

}  // namespace vydatatypes::typemap

/// Gateways for the host language: (type name, class name) in, and with one output the views are
/// printed and the output is the double 1.
VYDATATYPES_API void addClassToTypeMapWrapper(int nlhs, qaArray_tag* plhs[], int nrhs,
                                              const qaArray_tag* prhs[]);
VYDATATYPES_API void removeClassFromTypeMapWrapper(int nlhs, qaArray_tag* plhs[], int nrhs,
                                                   const qaArray_tag* prhs[]);
