#pragma once

#include <atomic>
#include <cstdint>

#include "vydatatypes/core/ArrayBase.h"

namespace graphics::datatype {

/// An array value that knows its least and greatest finite element. It scans on the first request
/// and keeps the answer, which copies take with them. Many threads may ask and copy one value.
class VYDATATYPES_API MinMaxArrayBase : public ArrayBase {
public:
    MinMaxArrayBase() = default;
    explicit MinMaxArrayBase(const qaArray_tag* array);
    MinMaxArrayBase(const MinMaxArrayBase& other);
    MinMaxArrayBase& operator=(const MinMaxArrayBase& other);
    ~MinMaxArrayBase() override;

    /// The extremes of the real parts; of zeros of both signs, the first. Both are NaN when there
    /// are no elements and 0 for a class that is neither numeric nor logical; they are +Inf and
    /// -Inf when no element is finite. With `stopAtNonFinite`, a NaN or infinite element makes both
    /// NaN, unless the extremes are known already.
    void getMinMax(double& min, double& max, bool stopAtNonFinite) const;
    /// Whether no element is NaN or infinite.
    bool hasFinite() const;

protected:
    /// Exchanges the arrays together with what is known of them.
    void swapMinMax(MinMaxArrayBase& other);
    void onArrayReplaced() override;

private:
    enum class ScanState : std::int32_t {
        NotScanned,
        StoppedAtNonFinite,
        HasNonFinite,
        NoElements,
        AllFinite
    };

    struct Extremes {
        ScanState state = ScanState::NotScanned;
        double min = 0;
        double max = 0;
    };

    Extremes extremes(bool stopAtNonFinite) const;
    Extremes scan(bool stopAtNonFinite) const;
    Extremes cached() const;
    void remember(const Extremes& found) const;

    // Threads that scan at the same time find and write the same numbers, and the state last.
    mutable std::atomic<double> cachedMin_{0};
    mutable std::atomic<double> cachedMax_{0};
    mutable std::atomic<ScanState> scanState_{ScanState::NotScanned};
};

}  // namespace graphics::datatype
