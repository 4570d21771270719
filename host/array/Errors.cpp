/*
 * Rethrows stored exceptions and hands user errors to the innermost LegacyErrorObserver of the
 * calling thread, if there is one. Observers form a per-thread stack linked through outer_, so
 * they must be destroyed in reverse order of construction, on the thread that made them.
 */
#include "vyhost/array/Errors.h"

#include <utility>

#include "vyhost/array/LegacyHook.h"

namespace {
thread_local vyhost::LegacyErrorObserver* innermostObserver = nullptr;
}

void qaReThrowException(boost::exception_ptr error) { boost::rethrow_exception(error); }

void matrix::detail::do_legacy_qa_error(const foundation::core::except::IUserException& error) {
    if (innermostObserver) innermostObserver->onError(error);
}

namespace vyhost {

LegacyErrorObserver::LegacyErrorObserver() : outer_(std::exchange(innermostObserver, this)) {}

LegacyErrorObserver::~LegacyErrorObserver() { innermostObserver = outer_; }

}  // namespace vyhost
