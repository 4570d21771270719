#include "array/MinMaxScanner.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "vyhost/array/ClassDispatch.h"

#include "array/Lanes.h"
#include "array/Parallel.h"
#include "array/WideVectors.h"

namespace graphics::datatype {
namespace {

/// Vectors worked on side by side, so that none waits for the result of the one before.
constexpr std::size_t chains = 4;
template <std::size_t Bytes, class T>
constexpr std::size_t stepLength = chains* laneCount<T, Bytes>;
template <std::size_t Bytes, class T>
constexpr std::size_t longestBlock = 64 * stepLength<Bytes, T>;
/// Longer arrays are read in pieces of this many elements side by side, since one core alone cannot
/// draw them from memory as fast as several can.
constexpr std::size_t pieceLength = 1 << 18;

void take(MinMaxScanner& scanner, double value) {
    if (std::isfinite(value)) {
        scanner.scanMin = std::min(scanner.scanMin, value);
        scanner.scanMax = std::max(scanner.scanMax, value);
    } else {
        scanner.allFinite = false;
    }
}

template <class T>
[[gnu::always_inline]] inline void readEach(MinMaxScanner& scanner, const T* elements,
                                            std::size_t count, std::size_t stride = 1) {
    // Copying the scanner for nothing would cost a short array more than its reading.
    if (count == 0) return;
    MinMaxScanner local = scanner;  // Unlike the caller's, it can stay in registers.
    for (std::size_t i = 0; i < count && !local.hasStopped(); ++i) {
        take(local, static_cast<double>(elements[i * stride]));
    }
    scanner = local;
}

/// Least and greatest of some vectors of elements, lane by lane.
template <std::size_t Bytes, class T>
struct LaneExtremes {
    Lanes<T, Bytes> lows, highs;

    [[gnu::always_inline]] void take(const LaneExtremes& other) {
        lows = lows < other.lows ? lows : other.lows;
        highs = highs > other.highs ? highs : other.highs;
    }
};

/// Bits of a vector of elements of type `T`.
template <std::size_t Bytes, class T>
using LaneBits = Lanes<std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>, Bytes>;

/// Lane by lane, the bits of an element times zero: those of a zero for a finite one, and those of
/// a NaN, whose exponent has every bit set, for NaN and Inf. Multiplying keeps the units that
/// compare free for the extremes.
template <std::size_t Bytes, class T>
[[gnu::always_inline]] inline LaneBits<Bytes, T> timesZero(Lanes<T, Bytes> values) {
    return bitsAs<LaneBits<Bytes, T>>(values * T(0));
}

/// Whether the bits of products of elements with zero, joined with |, came from finite elements
/// only.
template <std::size_t Bytes, class T>
[[gnu::always_inline]] inline bool fromFinite(LaneBits<Bytes, T> products) {
    constexpr T infinity = std::numeric_limits<T>::infinity();
    return !anyLane(products & bitsAs<LaneBits<Bytes, T>>(infinity + Lanes<T, Bytes>{}));
}

/// Reads a whole number of steps without a branch, and tells whether all were finite; if not,
/// `found` means nothing. With `Prefetching`, as many elements from `ahead` on are brought in from
/// memory meanwhile.
template <std::size_t Bytes, bool Prefetching, class T>
[[gnu::always_inline]] inline bool readBlock(LaneExtremes<Bytes, T>& found, const T* block,
                                             std::size_t length, const T* ahead) {
    constexpr std::size_t lanes = laneCount<T, Bytes>;
    Lanes<T, Bytes> lows[chains], highs[chains];
    LaneBits<Bytes, T> products{};
    for (std::size_t c = 0; c < chains; ++c) lows[c] = highs[c] = loadLanes<T, Bytes>(block);
    for (std::size_t i = 0; i < length; i += stepLength<Bytes, T>) {
        if constexpr (Prefetching) {
            for (std::size_t line = 0; line < sizeof(T) * stepLength<Bytes, T>; line += 64) {
                __builtin_prefetch(reinterpret_cast<const char*>(ahead + i) + line);
            }
        }
        Lanes<T, Bytes> values[chains];
        for (std::size_t c = 0; c < chains; ++c) {
            values[c] = inRegister(loadLanes<T, Bytes>(block + i + c * lanes));
            lows[c] = lows[c] < values[c] ? lows[c] : values[c];
            highs[c] = highs[c] > values[c] ? highs[c] : values[c];
        }
        static_assert(chains == 4);
        products |= (timesZero<Bytes, T>(values[0]) | timesZero<Bytes, T>(values[1])) |
                    (timesZero<Bytes, T>(values[2]) | timesZero<Bytes, T>(values[3]));
    }
    found = {lows[0], highs[0]};
    for (std::size_t c = 1; c < chains; ++c) found.take({lows[c], highs[c]});
    return fromFinite<Bytes, T>(products);
}

/// As `readBlock`, for fewer elements than a step, at least one.
template <std::size_t Bytes, class T>
[[gnu::always_inline]] inline bool readLast(LaneExtremes<Bytes, T>& found, const T* elements,
                                            std::size_t count) {
    constexpr std::size_t lanes = laneCount<T, Bytes>;
    const std::size_t rest = count % lanes;
    const Lanes<T, Bytes> last = rest ? loadPartialLanes<T, Bytes>(elements + count - rest, rest)
                                      : loadLanes<T, Bytes>(elements + count - lanes);
    found = {last, last};
    LaneBits<Bytes, T> products = timesZero<Bytes, T>(last);
    for (std::size_t i = 0; i + lanes <= count; i += lanes) {
        const Lanes<T, Bytes> values = loadLanes<T, Bytes>(elements + i);
        found.take({values, values});
        products |= timesZero<Bytes, T>(values);
    }
    return fromFinite<Bytes, T>(products);
}

/// Elements read in vectors and not yet taken by the scanner, all finite.
template <std::size_t Bytes, class T>
struct Run {
    const T* start;
    LaneExtremes<Bytes, T> found;
    bool empty = true;

    [[gnu::always_inline]] void extend(const LaneExtremes<Bytes, T>& block) {
        if (empty) {
            found = block;
        } else {
            found.take(block);
        }
        empty = false;
    }

    /// Gives the scanner the extremes of the run, which ends at `end`, and starts a new one there.
    [[gnu::always_inline]] void end(MinMaxScanner& scanner, const T* end) {
        if (!empty) {
            constexpr std::size_t lanes = laneCount<T, Bytes>;
            T low = found.lows[0], high = found.highs[0];
            for (std::size_t lane = 1; lane < lanes; ++lane) {
                low = std::min(low, T{found.lows[lane]});
                high = std::max(high, T{found.highs[lane]});
            }
            // The lanes have lost the order of the elements, which decides the sign of a zero.
            const auto firstMet = [&](T value) {
                return value == 0 ? *std::find(start, end, value) : value;
            };
            if (low < scanner.scanMin) scanner.scanMin = firstMet(low);
            if (high > scanner.scanMax) scanner.scanMax = firstMet(high);
        }
        start = end;
        empty = true;
    }
};

/// Arrays of this many bytes or more come from beyond the caches, and are fetched ahead of reading.
constexpr std::size_t prefetchedBytes = 256 << 10;

/// Reads in vectors in the hope that all is finite; a block that is not is read again element by
/// element.
template <std::size_t Bytes, bool Prefetching, class T>
[[gnu::always_inline]] inline void readFloatingWith(MinMaxScanner& scanner, const T* elements,
                                                    std::size_t count) {
    constexpr std::size_t step = stepLength<Bytes, T>;
    Run<Bytes, T> run{elements};
    LaneExtremes<Bytes, T> found;
    while (count >= step && !scanner.hasStopped()) {
        const std::size_t length = std::min(longestBlock<Bytes, T>, count - count % step);
        count -= length;
        if (readBlock<Bytes, Prefetching>(found, elements, length,
                                          elements + std::min(length, count))) {
            run.extend(found);
        } else {
            run.end(scanner, elements);
            readEach(scanner, elements, length);
            run.start = elements + length;
        }
        elements += length;
    }
    if (count != 0 && !scanner.hasStopped()) {
        if (readLast<Bytes>(found, elements, count)) {
            run.extend(found);
            elements += count;
            count = 0;
        }
    }
    run.end(scanner, elements);
    readEach(scanner, elements, count);
}

template <std::size_t Bytes, class T>
[[gnu::always_inline]] inline void readRealWith(MinMaxScanner& scanner, const T* elements,
                                                std::size_t count) {
    if constexpr (std::is_floating_point_v<T>) {
        if (count * sizeof(T) < prefetchedBytes) {
            readFloatingWith<Bytes, false>(scanner, elements, count);
        } else {
            readFloatingWith<Bytes, true>(scanner, elements, count);
        }
    } else {
        // Rounding to double keeps the order, so only the two extremes need it.
        T low = *elements, high = *elements;
        for (std::size_t i = 1; i < count; ++i) {
            low = std::min(low, elements[i]);
            high = std::max(high, elements[i]);
        }
        take(scanner, static_cast<double>(low));
        take(scanner, static_cast<double>(high));
    }
}

template <class T>
void readReal(MinMaxScanner& scanner, const T* elements, std::size_t count) {
    inWidestVectors<widestBytes>([&](auto bytes) __attribute__((always_inline)) {
        readRealWith<bytes()>(scanner, elements, count);
    });
}

/// Takes what was found in the piece that follows those that `scanner` has read.
void takeLater(MinMaxScanner& scanner, const MinMaxScanner& piece) {
    scanner.allFinite = scanner.allFinite && piece.allFinite;
    if (piece.scanMin < scanner.scanMin) scanner.scanMin = piece.scanMin;
    if (piece.scanMax > scanner.scanMax) scanner.scanMax = piece.scanMax;
}

template <class T>
void readInPieces(MinMaxScanner& scanner, const T* elements, std::size_t count) {
    std::vector<MinMaxScanner> pieces((count + pieceLength - 1) / pieceLength, scanner);
    forEachPiece(count, pieceLength, [&](std::size_t piece, std::size_t start, std::size_t length) {
        readReal(pieces[piece], elements + start, length);
    });
    for (const MinMaxScanner& piece : pieces) takeLater(scanner, piece);
}

}  // namespace

void MinMaxScanner::read(const qaArray_tag* array) {
    matrix::visitNumericOrLogicalClass(qaGetClassID(array), [&]<class T>(std::type_identity<T>) {
        const auto* elements = static_cast<const T*>(qaGetData(array));
        const std::size_t count = qaGetNumberOfElements(array);
        if (qaIsComplex(array)) return readEach(*this, elements, count, 2);
        if (count < 4 * pieceLength) return readReal(*this, elements, count);
        readInPieces(*this, elements, count);
    });
}

}  // namespace graphics::datatype
