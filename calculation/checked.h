#pragma once

#include "errors.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <limits>
#include <utility>

namespace sorbix {

// Stores a value into a narrower integer the way range checking does: a value the target
// cannot hold raises "Range check error" and nothing is stored.
template <std::integral Narrow, std::integral Wide> Narrow CheckedNarrow(Wide value) {
    if (!std::in_range<Narrow>(value))
        RaiseRangeCheck();
    return static_cast<Narrow>(value);
}

// A fixed array indexed First..Last; an index outside raises "Range check error" before
// the access takes place.
template <typename T, int First, int Last> class CheckedArray {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    T& operator[](int index) { return items_[Offset(index)]; }
    const T& operator[](int index) const { return items_[Offset(index)]; }

    // Entries First..First+count-1 for loops whose bound has already been checked.
    const T* Begin() const { return items_.data(); }

private:
    static std::size_t Offset(int index) {
        if (index < First || index > Last)
            RaiseRangeCheck();
        return static_cast<std::size_t>(index - First);
    }

    std::array<T, Last - First + 1> items_{};
};

} // namespace sorbix
