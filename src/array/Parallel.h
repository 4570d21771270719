#pragma once

#include <cstddef>
#include <functional>

namespace graphics::datatype {

/// Whether `test(start, length)` holds of every piece of the indices below `count`. The pieces, of
/// about `grain` indices or more, run as oneTBB tasks in which the calling thread takes part; the
/// first that fails cancels the rest.
bool allPiecesPass(std::size_t count, std::size_t grain,
                   const std::function<bool(std::size_t, std::size_t)>& test);

/// Calls `work(piece, start, length)` for each of the consecutive pieces of `grain` indices (the
/// last may be shorter) into which the indices below `count` fall, as oneTBB tasks in which the
/// calling thread takes part, and returns when all are done. `work` must not throw.
void forEachPiece(std::size_t count, std::size_t grain,
                  const std::function<void(std::size_t, std::size_t, std::size_t)>& work);

}  // namespace graphics::datatype
