// The only file that uses oneTBB.

#include "array/Parallel.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_group.h>

namespace graphics::datatype {

bool allPiecesPass(std::size_t count, std::size_t grain,
                   const std::function<bool(std::size_t, std::size_t)>& test) {
#ifdef VY_THREAD_SANITIZER
    // The sanitizer cannot see oneTBB's synchronisation and would take every task for a race.
    return test(0, count);
#endif
    // Cancellation is the answer, so that of an enclosing group must not reach this one.
    tbb::task_group_context context(tbb::task_group_context::isolated);
    const auto testPiece = [&](const tbb::blocked_range<std::size_t>& piece) {
        if (!test(piece.begin(), piece.size())) context.cancel_group_execution();
    };
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, grain), testPiece,
                      tbb::auto_partitioner(), context);
    return !context.is_group_execution_cancelled();
}

}  // namespace graphics::datatype
