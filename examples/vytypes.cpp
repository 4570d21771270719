// Loads vydatatypes as the host does, and works with its types through the type repository. It
// links to the library too, for the one thing the host's interfaces do not tell: the keywords that
// a type accepts but does not offer, which the library reads from the type's own tables.
//   vytypes            lists the types, with their defaults and possible values, or their keywords
//                      where they take numbers too, and the keywords that are also accepted
//   vytypes TYPE TEXT  sets one value from text, and reads it back as text and as a host array

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include <boost/core/demangle.hpp>

#include "vydatatypes/core/HiddenKeywords.h"
#include "vydatatypes/scalar/InvalidValueException.h"
#include "vyhost/array/Describe.h"
#include "vyhost/foundation/Exception.h"
#include "vyhost/foundation/Memory.h"
#include "vyhost/foundation/MessageCatalog.h"
#include "vyhost/foundation/Unicode.h"
#include "vyhost/objects/Engine.h"
#include "vyhost/objects/Package.h"
#include "vyhost/objects/Repository.h"
#include "vyhost/services/Module.h"

namespace {

namespace except = foundation::core::except;
using ovos::OvoDataType;
using ovos::OvoValue;
using ovos::internal::makeInterned;

const std::string package = "norvix.graphics.datatype";

[[noreturn]] void raise(const char* identifier, std::initializer_list<std::string> arguments) {
    resource_core::BaseMsgID key(identifier);
    for (const std::string& argument : arguments) key.addArgument(argument);
    throw except::Exception<resource_core::BaseMsgID>(key);
}

const ovos::OvoTypeConversion& conversion(const char* other, const OvoDataType& type) {
    const std::string name = package + '.' + type.getName();
    const auto* found =
        ovos::OvoTypeRepository::getConversion(makeInterned(other), makeInterned(name));
    if (!found) raise("NORVIX:vy:ConversionNotFound", {other, name});
    return *found;
}

std::string asArray(const OvoDataType& type, OvoValue value) {
    const matrix::ArrayPtr array(conversion("any", type).to(value).as<qaArray_tag>());
    return matrix::describe(array.get());
}

/// Not every value has a text form; some types say so with an error.
std::string asText(const OvoDataType& type, OvoValue value, const std::string& otherwise) try {
    const vyhost::UtPtr<char> text(conversion("asciiString", type).to(value).as<char>());
    return text && *text ? text.get() : otherwise;
} catch (const except::IUserException&) {
    return otherwise;
}

bool isNumber(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}

/// Whether the type takes numbers beside its keywords, as ZLocation takes a z value and a colour
/// type a red, green and blue triple: one of a few rows of zeros or ones.
bool takesNumbers(const OvoDataType& type) {
    for (const std::size_t count : {1, 2, 3, 4}) {
        for (const double number : {0.0, 1.0}) {
            try {
                const matrix::ArrayPtr array(qaCreateDoubleMatrix(1, count, qaREAL));
                std::fill_n(static_cast<double*>(qaGetWritableData(array.get())), count, number);
                const ovos::OwnedValue value(&type, conversion("any", type).from(array.get()));
                return true;
            } catch (...) {
            }
        }
    }
    return false;
}

void listTypes() {
    const auto show = [](const OvoDataType& type, OvoValue value) {
        return asText(type, value, asArray(type, value));
    };
    const ovos::OvoPackage* types = ovos::omGetNamespace(package.c_str());
    if (!types) return;
    for (const OvoDataType* type : types->getTypes()) {
        std::cout << std::left << std::setw(27) << type->getName()
                  << "default: " << show(*type, type->getDefaultValue());
        // Of a type that takes numbers, only the possible values that are no numbers are listed,
        // as its keywords.
        auto values = type->getPossibleValues();
        const bool numbers = values.hasMoreElements() && takesNumbers(*type);
        const char* separator = numbers ? "  keywords beside numbers: " : "  possible: ";
        while (values.hasMoreElements()) {
            const std::string shown = show(*type, values.nextElement());
            if (numbers && isNumber(shown)) continue;
            std::cout << separator << shown;
            separator = " | ";
        }
        separator = "  also accepted: ";
        for (const std::string& keyword : graphics::datatype::getHiddenKeywords(*type)) {
            std::cout << separator << keyword;
            separator = " | ";
        }
        std::cout << '\n';
    }
}

void setValue(const std::string& name, const char* text) {
    const std::string qualified = name.starts_with(package) ? name : package + '.' + name;
    const OvoDataType* type = ovos::OvoTypeRepository::getType(makeInterned(qualified));
    if (!type) raise("NORVIX:vy:UnknownDataType", {name});
    const ovos::OwnedValue value(type, conversion("asciiString", *type).from(text));
    const std::string array = asArray(*type, value.get());
    std::cout << "text:  " << asText(*type, value.get(), "(none)") << "\narray: " << array << '\n';
}

int fail(const std::string& identifier, const std::string& message) {
    std::cerr << identifier << ": " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) try {
    // Named as it is started, through the script that builds it first.
    if (argc != 1 && argc != 3) return fail("usage", "scripts/run [TYPE TEXT]");

    vyhost::Engine engine;
    const vyhost::Module library(VY_LIBRARY_PATH);
    argc == 1 ? listTypes() : setValue(argv[1], argv[2]);
    return 0;
} catch (const except::IUserException& error) {
    return fail(error.GetID(), error.GetMessageTxt());
} catch (const resource_core::BaseMsgID& key) {
    // Some types raise a message key by itself, and some an identifier with a text of its own.
    return fail(except::IMsgIDException::get_error_id(key),
                rq::i18n::to_string(rq::i18n::MessageCatalog::get_message(key)));
} catch (const graphics::datatype::InvalidValueException& error) {
    return fail(error.getID(), error.getMessage());
} catch (const std::exception& error) {
    return fail(boost::core::demangle(typeid(error).name()), error.what());
}
