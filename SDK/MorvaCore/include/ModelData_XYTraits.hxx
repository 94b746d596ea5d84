// Numeric limits of the SDK's 2D coordinates.
#pragma once

#include <limits>

namespace morva {

template <typename T>
struct ModelData_XYTraits
{
    //! The smallest length that counts as non-zero: a vector shorter than
    //! this has no direction.
    static constexpr T Zero = std::numeric_limits<T>::min();
};

} // namespace morva
