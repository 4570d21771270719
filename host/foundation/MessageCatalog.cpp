#include "vyhost/foundation/MessageCatalog.h"

#include <map>

#include "vyhost/foundation/Unicode.h"

namespace rq::i18n {
namespace {

/// The files of host/catalogs. In each, a line "[catalog]" is followed by lines "key = text"; an
/// indented line continues the text before it, and a line that starts with "#" is a comment.
constexpr std::string_view files[] = {
#include "Catalogs.inc"
};

using Texts = std::map<std::string, std::string, std::less<>>;

void read(std::string_view file, Texts& texts) {
    std::string catalog;
    std::string* text = nullptr;
    while (!file.empty()) {
        const std::string_view line = file.substr(0, file.find('\n'));
        file.remove_prefix(std::min(line.size() + 1, file.size()));

        const std::size_t start = line.find_first_not_of(' ');
        if (start == line.npos || line[0] == '#') continue;
        if (start > 0) {
            if (text) text->append(" ").append(line.substr(start));
        } else if (line[0] == '[') {
            catalog = line.substr(1, line.find(']') - 1);
        } else if (const std::size_t equals = line.find(" = "); equals != line.npos) {
            text = &texts[catalog + ':' + std::string(line.substr(0, equals))];
            *text = line.substr(equals + 3);
        }
    }
}

const std::string* find(std::string_view catalog, std::string_view key) {
    // Never destroyed: errors may be raised while other static objects are.
    static const Texts& texts = *[] {
        auto* all = new Texts;
        for (std::string_view file : files) read(file, *all);
        return all;
    }();
    const auto found = texts.find(std::string(catalog).append(":").append(key));
    return found == texts.end() ? nullptr : &found->second;
}

std::u16string widen(const resource_core::BaseMsgID::Argument& argument) {
    if (const auto* narrow = std::get_if<std::string>(&argument)) return to_ustring(*narrow);
    return std::get<std::u16string>(argument);
}

}  // namespace

MessageCatalog::MessageNotFound::MessageNotFound(const std::string& identifier)
    : std::runtime_error("No message has the identifier " + identifier + '.') {}

MessageCatalog MessageCatalog::openCatalog(std::string_view name, const ZqLocale&) {
    return MessageCatalog(name);
}

bool MessageCatalog::contains(std::string_view key) const { return find(name_, key) != nullptr; }

std::u16string MessageCatalog::get(std::string_view key) const {
    const std::string* text = find(name_, key);
    if (!text) throw MessageNotFound(name_ + ':' + std::string(key));
    return to_ustring(*text);
}

std::u16string MessageCatalog::get_message(const resource_core::BaseMsgID& message) {
    const std::u16string pattern = MessageCatalog(message.catalog()).get(message.key());
    std::u16string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}';
        const std::size_t hole = braced ? static_cast<std::size_t>(pattern[i + 1] - u'0') : 0;
        if (braced && hole < message.arguments().size()) {
            text += widen(message.arguments()[hole]);
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace rq::i18n
