#pragma once

#include <cstddef>
#include <functional>

#include "support/Arrays.h"

namespace vytest {

/// The stack of a Windows program's main thread, the smallest a host may call the library on.
inline constexpr std::size_t smallStack = std::size_t{1} << 20;

/// Runs `work` to its end on a new thread with a stack of `bytes`, and rethrows what it threw.
/// A walk that takes a frame a level overflows that stack long before 200,000 levels.
void runOnStack(std::size_t bytes, const std::function<void()>& work);

/// `depth` cells, each the only element of the one around it, with `innermost` at the bottom.
Array nestedCells(std::size_t depth, const Array& innermost);
/// `depth` 1-by-1 structures, each the field "a" of the one around it, with `innermost` at the
/// bottom.
Array nestedStructures(std::size_t depth, const Array& innermost);

}  // namespace vytest
