/*
 * Creates categorical arrays and describes their class, whose method `string` turns them back into
 * string arrays. Each element that has a category refers to a Category holding its name, while an
 * element without one is left with no referent. `toStrings` reads the same elements by the same
 * linear index, so both directions keep shape and gaps.
 */
#include "vyhost/objects/Categorical.h"

#include "vyhost/array/References.h"
#include "vyhost/objects/Class.h"

#include "objects/BuiltInTypes.h"

namespace vyhost {
namespace {

constexpr const char* className = "categorical";

struct Category final : matrix::Referent {
    explicit Category(std::u16string text) : name(std::move(text)) {}

    const std::u16string name;
};

matrix::ArrayPtr toStrings(ovos::OvoMethodInputs inputs) {
    const qaArray_tag* array = inputs.front();
    std::vector<Quorvane::String::Element> names(qaGetNumberOfElements(array));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The cast gives null for an element without a referent, and its name then stays unset.
        const auto* category = dynamic_cast<const Category*>(matrix::getReferent(array, i).get());
        if (category) names[i] = category->name;
    }
    const std::size_t* dimensions = qaGetDimensions(array);
    return Quorvane::String::createStringArray(
        {dimensions, dimensions + qaGetNumberOfDimensions(array)}, std::move(names));
}

struct CategoricalClassInfo final : ovos::OvoClassInfo {
    const char* getName() const override { return className; }
    void initializeClass(ovos::OvoClass* definition) override {
        definition->addMethod(ovos::internal::makeInterned("string"), toStrings);
    }
};

}  // namespace

// `categories` is in linear order and must not have more entries than the dimensions allow. With
// dimensions {1, 3} and entries "a", unset, "b", only elements 0 and 2 get a referent.
matrix::ArrayPtr createCategoricalArray(const std::vector<std::size_t>& dimensions,
                                        const std::vector<Quorvane::String::Element>& categories) {
    auto array = matrix::createReferenceArray(qaOPAQUE_CLASS, className, dimensions);
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (!categories[i]) continue;
        matrix::setReferent(array.get(), i, std::make_shared<Category>(*categories[i]));
    }
    return array;
}

std::unique_ptr<ovos::OvoClassInfo> makeCategoricalClassInfo() {
    return std::make_unique<CategoricalClassInfo>();
}

}  // namespace vyhost
