#include "array/MinMaxScanner.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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
    MinMaxScanner local = scanner;  // Unlike the caller's, it can stay in registers.
    for (std::size_t i = 0; i < count && !local.hasStopped(); ++i) {
        take(local, static_cast<double>(elements[i * stride]));
    }
    scanner = local;
}

/// Reads a whole number of steps without a branch, in the hope that all is finite. Meanwhile as
/// many elements from `ahead` on are brought in from memory.
template <std::size_t Bytes, class T>
[[gnu::always_inline]] inline void readBlock(MinMaxScanner& scanner, const T* block,
                                             std::size_t length, const T* ahead) {
    constexpr std::size_t lanes = laneCount<T, Bytes>;
    Lanes<T, Bytes> lows[chains], highs[chains], sums[chains]{};
    for (std::size_t c = 0; c < chains; ++c) lows[c] = highs[c] = loadLanes<T, Bytes>(block);
    for (std::size_t i = 0; i < length; i += stepLength<Bytes, T>) {
        for (std::size_t line = 0; line < sizeof(T) * stepLength<Bytes, T>; line += 64) {
            __builtin_prefetch(reinterpret_cast<const char*>(ahead + i) + line);
        }
        for (std::size_t c = 0; c < chains; ++c) {
            const Lanes<T, Bytes> values = loadLanes<T, Bytes>(block + i + c * lanes);
            lows[c] = lows[c] < values ? lows[c] : values;
            highs[c] = highs[c] > values ? highs[c] : values;
            sums[c] += values;
        }
    }

    for (std::size_t c = 1; c < chains; ++c) {
        lows[0] = lows[0] < lows[c] ? lows[0] : lows[c];
        highs[0] = highs[0] > highs[c] ? highs[0] : highs[c];
        sums[0] += sums[c];
    }
    T low = lows[0][0], high = highs[0][0], sum = sums[0][0];
    for (std::size_t lane = 1; lane < lanes; ++lane) {
        low = std::min(low, T{lows[0][lane]});
        high = std::max(high, T{highs[0][lane]});
        sum += sums[0][lane];
    }
    // A finite sum proves every element finite; one that merely overflowed costs only time.
    if (!std::isfinite(sum)) return readEach(scanner, block, length);

    // The lanes have lost the order of the elements, which decides the sign of a zero.
    const auto firstMet = [&](T value) {
        return value == 0 ? *std::find(block, block + length, value) : value;
    };
    if (low < scanner.scanMin) scanner.scanMin = firstMet(low);
    if (high > scanner.scanMax) scanner.scanMax = firstMet(high);
}

template <std::size_t Bytes, class T>
[[gnu::always_inline]] inline void readRealWith(MinMaxScanner& scanner, const T* elements,
                                                std::size_t count) {
    if constexpr (std::is_floating_point_v<T>) {
        constexpr std::size_t step = stepLength<Bytes, T>;
        while (count >= step && !scanner.hasStopped()) {
            const std::size_t length = std::min(longestBlock<Bytes, T>, count - count % step);
            count -= length;
            readBlock<Bytes>(scanner, elements, length, elements + std::min(length, count));
            elements += length;
        }
        readEach(scanner, elements, count);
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
    inWidestVectors([&](auto bytes) __attribute__((always_inline)) {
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
