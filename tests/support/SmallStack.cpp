#include "support/SmallStack.h"

#include <exception>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

#include "vyhost/array/Struct.h"

namespace vytest {

namespace {

struct Job {
    const std::function<void()>* work;
    std::exception_ptr error;
    /// Set once the work has returned or thrown. A thread that overflows its stack may end without
    /// ending the process, as under Wine: the work has then failed, though nothing was thrown.
    bool ended = false;

    void run() {
        try {
            (*work)();
        } catch (...) {
            error = std::current_exception();
        }
        ended = true;
    }
};

#ifdef _WIN32
DWORD WINAPI start(LPVOID job) {
    static_cast<Job*>(job)->run();
    return 0;
}
#else
void* start(void* job) {
    static_cast<Job*>(job)->run();
    return nullptr;
}
#endif

}  // namespace

void runOnStack(std::size_t bytes, const std::function<void()>& work) {
    Job job{&work, nullptr};
#ifdef _WIN32
    // The size is the reserve, not the first commit, as a program's main thread has it.
    HANDLE thread =
        CreateThread(nullptr, bytes, start, &job, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread == nullptr) throw std::runtime_error("cannot start a thread");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    const int failed = pthread_create(&thread, &attributes, start, &job);
    pthread_attr_destroy(&attributes);
    if (failed != 0) throw std::runtime_error("cannot start a thread");
    pthread_join(thread, nullptr);
#endif
    if (job.error) std::rethrow_exception(job.error);
    if (!job.ended) throw std::runtime_error("the thread ended before its work did");
}

Array nestedCells(std::size_t depth, const Array& innermost) {
    qaArray_tag* inner = innermost.copy();
    for (std::size_t level = 0; level < depth; ++level) {
        qaArray_tag* outer = qaCreateCellMatrix(1, 1);
        qaSetCell(outer, 0, inner);
        inner = outer;
    }
    return Array(inner);
}

Array nestedStructures(std::size_t depth, const Array& innermost) {
    const char* const names[] = {"a"};
    qaArray_tag* inner = innermost.copy();
    for (std::size_t level = 0; level < depth; ++level) {
        qaArray_tag* outer = qaCreateStructMatrix(1, 1, 1, names);
        qaSetFieldByNumber(outer, 0, 0, inner);
        inner = outer;
    }
    return Array(inner);
}

}  // namespace vytest
