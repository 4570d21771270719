#include "vyhost/gui/Callback.h"

#include <mutex>

#include "vyhost/array/References.h"
#include "vyhost/array/Text.h"
#include "vyhost/services/ErrorReport.h"
#include "vyhost/services/Interrupt.h"

#include "array/Raise.h"
#include "objects/ArrayContents.h"

namespace {

struct Evaluator {
    std::mutex mutex;
    vyhost::CallbackEvaluator evaluate;
};

Evaluator& evaluator() {
    static auto* const held = new Evaluator;
    return *held;
}

bool isCode(const qaArray_tag* array) {
    return array && ((qaIsChar(array) && qaGetM(array) <= 1) ||
                     (qaIsFunctionHandle(array) && qaIsScalar(array)));
}

matrix::ArrayPtr copyOf(const qaArray_tag* array) {
    return matrix::ArrayPtr(array ? qaCreateSharedDataCopy(array) : nullptr);
}

bool same(const qaArray_tag* first, const qaArray_tag* second) {
    if (!first || !second) return first == second;
    return vyhost::haveSameContents(first, second);
}

}  // namespace

struct NvCallback::Outcome {
    std::mutex mutex;
    bool saved = false;
    std::string identifier;
    bool failed = false;
    boost::exception_ptr dbQuit;
    boost::exception_ptr interrupt;
};

void vyhost::setCallbackEvaluator(CallbackEvaluator evaluate) {
    Evaluator& held = evaluator();
    const std::lock_guard lock(held.mutex);
    held.evaluate = std::move(evaluate);
}

NvCallback::NvCallback(const qaArray_tag* array) : outcome_(std::make_shared<Outcome>()) {
    if (!array || qaIsEmpty(array)) {
        function_.reset(qaCreateString(""));
    } else if (isCode(array)) {
        function_ = copyOf(array);
    } else if (qaIsCell(array) && qaIsVector(array) && isCode(qaGetCell(array, 0))) {
        function_ = copyOf(qaGetCell(array, 0));
        for (std::size_t i = 1; i < qaGetNumberOfElements(array); ++i)
            arguments_.push_back(copyOf(qaGetCell(array, i)));
    } else {
        matrix::detail::raiseError("NORVIX:callback:InvalidCallback");
    }
}

NvCallback* NvCallback::createFromString(const char* text) {
    const matrix::ArrayPtr array(qaCreateString(text));
    return new NvCallback(array.get());
}

NvCallback::~NvCallback() = default;

NvCallback* NvCallback::clone() const {
    auto* copy = new NvCallback;
    copy->function_ = copyOf(function_.get());
    for (const auto& argument : arguments_) copy->arguments_.push_back(copyOf(argument.get()));
    copy->outcome_ = outcome_;
    return copy;
}

bool NvCallback::execute(const qaArray_tag* source, const qaArray_tag* eventData) {
    const auto keep = [&](auto change) {
        const std::lock_guard lock(outcome_->mutex);
        change(*outcome_);
    };
    keep([](Outcome& outcome) {
        outcome.saved = outcome.failed = false;
        outcome.identifier.clear();
        outcome.dbQuit = outcome.interrupt = boost::exception_ptr();
    });
    std::vector<const qaArray_tag*> inputs{source, eventData};
    for (const auto& argument : arguments_) inputs.push_back(argument.get());
    try {
        if (const auto* handle = qaGetFunctionHandle(function_.get())) {
            handle->call(inputs);
        } else if (!qaIsEmpty(function_.get())) {
            vyhost::CallbackEvaluator evaluate;
            {
                Evaluator& held = evaluator();
                const std::lock_guard lock(held.mutex);
                evaluate = held.evaluate;
            }
            if (!evaluate) matrix::detail::raiseError("NORVIX:callback:NoEvaluator");
            evaluate(matrix::get_ustring(function_.get()), inputs);
        }
        return false;
    } catch (const Quorvane::System::InterruptException&) {
        keep([](Outcome& outcome) { outcome.interrupt = boost::current_exception(); });
        return false;
    } catch (const Quorvane::System::DbQuitException&) {
        keep([](Outcome& outcome) { outcome.dbQuit = boost::current_exception(); });
        return false;
    } catch (const Quorvane::NvException::NvExceptionEnvelope& error) {
        keep([&](Outcome& outcome) {
            outcome.saved = true;
            outcome.identifier = error.GetID();
        });
    } catch (const foundation::core::except::IUserException& error) {
        keep([&](Outcome& outcome) { outcome.identifier = error.GetID(); });
    } catch (...) {
    }
    keep([](Outcome& outcome) { outcome.failed = true; });
    return true;
}

bool NvCallback::isEqual(const NvCallback* other) const {
    if (!other || !same(function_.get(), other->function_.get()) ||
        arguments_.size() != other->arguments_.size())
        return false;
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        if (!same(arguments_[i].get(), other->arguments_[i].get())) return false;
    }
    return true;
}

qaArray_tag* NvCallback::convertToNorvixArray(bool) const {
    if (arguments_.empty()) return qaCreateSharedDataCopy(function_.get());
    matrix::ArrayPtr cell(qaCreateCellMatrix(1, arguments_.size() + 1));
    qaSetCell(cell.get(), 0, qaCreateSharedDataCopy(function_.get()));
    for (std::size_t i = 0; i < arguments_.size(); ++i)
        qaSetCell(cell.get(), i + 1, copyOf(arguments_[i].get()).release());
    return cell.release();
}

bool NvCallback::wasExceptionCaughtAndSaved() const {
    const std::lock_guard lock(outcome_->mutex);
    return outcome_->saved;
}

boost::exception_ptr NvCallback::getDbQuitException() const {
    const std::lock_guard lock(outcome_->mutex);
    return outcome_->dbQuit;
}

boost::exception_ptr NvCallback::getInterruptException() const {
    const std::lock_guard lock(outcome_->mutex);
    return outcome_->interrupt;
}

const char* NvCallback::getExceptionID() const {
    const std::lock_guard lock(outcome_->mutex);
    return outcome_->failed && !outcome_->identifier.empty() ? outcome_->identifier.c_str()
                                                             : nullptr;
}

bool NvCallback::isNestedFunction() const {
    const auto* handle = qaGetFunctionHandle(function_.get());
    return handle && handle->isNested;
}

NvCallback* GetNvCallbackReference(NvCallback* callback) {
    if (callback) ++callback->references_;
    return callback;
}

void DestroyNvCallback(NvCallback* callback) {
    if (callback && --callback->references_ == 0) delete callback;
}
