// The only file that uses oneTBB.

#include "array/Parallel.h"

#include <algorithm>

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

void forEachPiece(std::size_t count, std::size_t grain,
                  const std::function<void(std::size_t, std::size_t, std::size_t)>& work) {
    const std::size_t pieces = (count + grain - 1) / grain;
    const auto doPiece = [&](std::size_t piece) {
        const std::size_t start = piece * grain;
        work(piece, start, std::min(grain, count - start));
    };
#ifdef VY_THREAD_SANITIZER
    for (std::size_t piece = 0; piece < pieces; ++piece) doPiece(piece);
    return;
#endif
    tbb::task_group_context context(tbb::task_group_context::isolated);
    tbb::parallel_for(
        tbb::blocked_range<std::size_t>(0, pieces),
        [&](const tbb::blocked_range<std::size_t>& range) {
            for (std::size_t piece = range.begin(); piece != range.end(); ++piece) doPiece(piece);
        },
        tbb::auto_partitioner(), context);
}

}  // namespace graphics::datatype
