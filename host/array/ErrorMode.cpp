/*
 * Keeps an error mode for each thread, 0 until that thread sets it.
 */
#include "vyhost/array/ErrorMode.h"

namespace {
thread_local int errorMode = 0;
}

int matrix::getErrorMode() noexcept { return errorMode; }
void matrix::setErrorMode(int mode) noexcept { errorMode = mode; }
