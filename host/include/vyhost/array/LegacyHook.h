#pragma once

#include "vyhost/Export.h"
#include "vyhost/foundation/Exception.h"

namespace matrix::detail {

/// Tells the array library of an error that is about to be thrown.
VYHOST_API void do_legacy_qa_error(const foundation::core::except::IUserException& error);

}  // namespace matrix::detail

namespace vyhost {

/// While it lives, is told of every error that passes the legacy hook on its thread.
class VYHOST_API LegacyErrorObserver {
public:
    LegacyErrorObserver();
    LegacyErrorObserver(const LegacyErrorObserver&) = delete;
    LegacyErrorObserver& operator=(const LegacyErrorObserver&) = delete;
    virtual ~LegacyErrorObserver();

    virtual void onError(const foundation::core::except::IUserException& error) = 0;

private:
    LegacyErrorObserver* outer_;
};

}  // namespace vyhost
