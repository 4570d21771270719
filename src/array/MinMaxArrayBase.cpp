/*
 * Finds the least and greatest finite element of an array and caches them in atomics, so that
 * const calls on several threads can share one scan. Requests go through `extremes`, which takes
 * what `cached` loads and, where that falls short, runs `scan` and publishes the result with
 * `remember`. Copies, assignments and swaps carry the cache along with the array;
 * `onArrayReplaced` discards it.
 */
#include "vydatatypes/core/MinMaxArrayBase.h"

#include <bit>

#include "array/MinMaxScanner.h"

namespace graphics::datatype {
namespace {

/// The quiet NaN with its sign bit set.
constexpr double noExtreme = std::bit_cast<double>(std::uint64_t{0xFFF8'0000'0000'0000});

}  // namespace

MinMaxArrayBase::MinMaxArrayBase(const qaArray_tag* array) : ArrayBase(array) {}

MinMaxArrayBase::MinMaxArrayBase(const MinMaxArrayBase& other) : ArrayBase(other) {
    remember(other.cached());
}

MinMaxArrayBase& MinMaxArrayBase::operator=(const MinMaxArrayBase& other) {
    // Loaded before the base assignment, since in a self-assignment a reset of the state there
    // would lose it. `remember` ignores NotScanned, so clearing this object's old state is left to
    // `onArrayReplaced`.
    const Extremes known = other.cached();
    ArrayBase::operator=(other);
    remember(known);
    return *this;
}

MinMaxArrayBase::~MinMaxArrayBase() = default;

void MinMaxArrayBase::getMinMax(double& min, double& max, bool stopAtNonFinite) const {
    const Extremes found = extremes(stopAtNonFinite);
    min = found.min;
    max = found.max;
}

bool MinMaxArrayBase::hasFinite() const {
    const ScanState state = extremes(true).state;
    return state == ScanState::NoElements || state == ScanState::AllFinite;
}

void MinMaxArrayBase::swapMinMax(MinMaxArrayBase& other) {
    const Extremes mine = cached();
    const Extremes theirs = other.cached();
    swap(other);
    remember(theirs);
    other.remember(mine);
}

void MinMaxArrayBase::onArrayReplaced() {
    scanState_.store(ScanState::NotScanned, std::memory_order_relaxed);
}

auto MinMaxArrayBase::extremes(bool stopAtNonFinite) const -> Extremes {
    Extremes found = cached();
    // A complete result serves both kinds of request, a stopped one only callers that would stop
    // too. For {3, NaN, -1} a stopping call caches StoppedAtNonFinite; a later full one scans
    // again and gets -1 and 3.
    if (found.state == ScanState::NotScanned ||
        (found.state == ScanState::StoppedAtNonFinite && !stopAtNonFinite)) {
        found = scan(stopAtNonFinite);
        remember(found);
    }
    return found;
}

auto MinMaxArrayBase::scan(bool stopAtNonFinite) const -> Extremes {
    const qaArray_tag* array = getPtr();
    if (array && !qaIsNumericArrayType(array) && !qaIsLogical(array)) {
        return {ScanState::AllFinite, 0, 0};
    }
    if (isEmpty(array)) return {ScanState::NoElements, noExtreme, noExtreme};

    MinMaxScanner scanner{stopAtNonFinite};
    scanner.read(array);
    if (scanner.hasStopped()) return {ScanState::StoppedAtNonFinite, noExtreme, noExtreme};
    // Without a finite element the scanner's starting values come back: +Inf as the least, -Inf as
    // the greatest.
    return {scanner.allFinite ? ScanState::AllFinite : ScanState::HasNonFinite, scanner.scanMin,
            scanner.scanMax};
}

auto MinMaxArrayBase::cached() const -> Extremes {
    const ScanState state = scanState_.load(std::memory_order_acquire);
    if (state == ScanState::StoppedAtNonFinite) return {state, noExtreme, noExtreme};
    return {state, cachedMin_.load(std::memory_order_relaxed),
            cachedMax_.load(std::memory_order_relaxed)};
}

void MinMaxArrayBase::remember(const Extremes& found) const {
    if (found.state == ScanState::NotScanned) return;
    if (found.state == ScanState::StoppedAtNonFinite) {
        // A stopped scan must not undo the complete one of another thread.
        ScanState expected = ScanState::NotScanned;
        scanState_.compare_exchange_strong(expected, found.state, std::memory_order_relaxed);
        return;
    }
    cachedMin_.store(found.min, std::memory_order_relaxed);
    cachedMax_.store(found.max, std::memory_order_relaxed);
    // Stored last, with release, to pair with the acquire in `cached`: whoever sees a complete
    // state also sees both extremes.
    scanState_.store(found.state, std::memory_order_release);
}

}  // namespace graphics::datatype
