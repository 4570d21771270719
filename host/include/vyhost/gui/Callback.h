#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <boost/exception_ptr.hpp>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"

namespace vyhost {

/// Runs the text of a callback, with the callback's source object and event data as arguments.
/// The host has no interpreter of its own: the embedding program supplies one. It reports an error
/// by throwing.
using CallbackEvaluator =
    std::function<void(const std::u16string& code, std::span<const qaArray_tag* const> arguments)>;

/// For the whole process; an empty one removes it.
VYHOST_API void setCallbackEvaluator(CallbackEvaluator evaluator);

}  // namespace vyhost

/// Code to run when something happens to an object: a text, a function handle, or a cell array of
/// either followed by further arguments. Counted: `GetNvCallbackReference` adds a reference and
/// `DestroyNvCallback` releases one, deleting the callback with the last. The outcome of the
/// latest run is shared by a callback and its clones.
class VYHOST_API NvCallback {
public:
    /// Copies what it keeps. Raises "NORVIX:callback:InvalidCallback" for any other array; an
    /// empty array gives the empty text.
    explicit NvCallback(const qaArray_tag* array);
    /// Null gives the empty text.
    static NvCallback* createFromString(const char* text);

    NvCallback(const NvCallback&) = delete;
    NvCallback& operator=(const NvCallback&) = delete;
    virtual ~NvCallback();

    virtual NvCallback* clone() const;
    /// Calls the code with the source and the event data, then the further arguments. True when it
    /// raised an error; an interrupt or a debugger quit is kept instead, and is no error.
    virtual bool execute(const qaArray_tag* source, const qaArray_tag* eventData);

    /// The same code and arguments.
    bool isEqual(const NvCallback* other) const;
    /// The text or function handle alone, or the cell array; a new array.
    qaArray_tag* convertToNorvixArray(bool) const;

    /// A char array or a function handle; never null.
    const qaArray_tag* getFunction() const { return function_.get(); }
    int getArgumentCount() const { return static_cast<int>(arguments_.size()); }
    /// Null for an unset cell.
    const qaArray_tag* getArgument(int index) const { return arguments_[index].get(); }

    // The outcome of the latest run.

    /// Whether the error was one that had been dealt with already: a `NvExceptionEnvelope`.
    bool wasExceptionCaughtAndSaved() const;
    boost::exception_ptr getDbQuitException() const;
    boost::exception_ptr getInterruptException() const;
    /// The identifier of the error, valid until the next run; null when there was none or it had
    /// none.
    const char* getExceptionID() const;
    /// Whether the function handle names a function defined inside another.
    bool isNestedFunction() const;

private:
    friend NvCallback* GetNvCallbackReference(NvCallback*);
    friend void DestroyNvCallback(NvCallback*);
    struct Outcome;

    NvCallback() = default;

    matrix::ArrayPtr function_;
    std::vector<matrix::ArrayPtr> arguments_;
    std::shared_ptr<Outcome> outcome_;
    std::atomic<int> references_ = 1;
};

/// Both take null.
VYHOST_API NvCallback* GetNvCallbackReference(NvCallback* callback);
VYHOST_API void DestroyNvCallback(NvCallback* callback);
