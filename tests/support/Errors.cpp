/*
 * Reduces whatever a call throws to one Error record that tests can compare. Each kind of
 * exception has its own catch clause, and message keys, thrown bare or inside a user error, also
 * go through describe, which checks their catalog text. An observer object stands by during the
 * call to note whether the legacy hook saw the error.
 */
#include "support/Errors.h"

#include <gtest/gtest.h>

#include "vydatatypes/scalar/InvalidValueException.h"
#include "vyhost/array/LegacyHook.h"
#include "vyhost/foundation/MessageCatalog.h"
#include "vyhost/foundation/Unicode.h"

namespace vytest {
namespace {

namespace except = foundation::core::except;
using rq::i18n::MessageCatalog;

struct HookRecord : vyhost::LegacyErrorObserver {
    void onError(const except::IUserException& error) override { lastId = error.GetID(); }
    std::string lastId;
};

// Fills a reference and returns nothing because ASSERT_TRUE needs a void function. When the
// catalog lacks the text it returns early and leaves error.text unset or as the caller set it.
void describe(const resource_core::BaseMsgID& message, Error& error) {
    error.key = except::IMsgIDException::get_error_id(message);
    for (const auto& argument : message.arguments()) {
        const auto* wide = std::get_if<std::u16string>(&argument);
        error.arguments.push_back(wide ? rq::i18n::to_string(*wide) : std::get<0>(argument));
    }

    const auto catalog =
        MessageCatalog::openCatalog(message.catalog(), rq::i18n::ZqLocale::global());
    ASSERT_TRUE(catalog.contains(message.key())) << error.key << " has no catalog text";
    // Holes are numbered from 0: two arguments fill {0} and {1}, so {2} would be the first one
    // left open.
    const std::string unfilled = '{' + std::to_string(error.arguments.size()) + '}';
    EXPECT_EQ(rq::i18n::to_string(catalog.get(message.key())).find(unfilled), std::string::npos)
        << error.key << " has more holes than arguments";
    error.text = rq::i18n::to_string(MessageCatalog::get_message(message));
}

}  // namespace

Error errorOf(const std::function<void()>& call) {
    HookRecord hook;
    Error error;
    try {
        call();
    } catch (const except::IUserException& thrown) {
        error.id = thrown.GetID();
        error.text = thrown.GetMessageTxt();
        // Compares identifiers, so an earlier error that passed the hook under another identifier
        // does not count.
        error.hooked = hook.lastId == error.id;
        if (const auto* keyed = dynamic_cast<const except::IMsgIDException*>(&thrown)) {
            describe(keyed->GetMsgID(), error);
        }
    } catch (const graphics::datatype::InvalidValueException& thrown) {
        error.id = thrown.getID();
        error.text = thrown.getMessage();
    } catch (const resource_core::BaseMsgID& thrown) {
        describe(thrown, error);
        error.id = error.key;
    } catch (const std::exception& thrown) {
        error.text = thrown.what();
        // The parentheses keep foreign messages apart from real identifiers.
        error.id = '(' + error.text + ')';
    }
    return error;
}

}  // namespace vytest
