#pragma once

#include "ACISBase_Macros.hxx"

namespace morva {

class MORVAACIS_EXPORT ACISBase_Helper
{
public:
    //! Prepares the ACIS reader's process-wide tables; safe to call from
    //! several threads and any number of times.
    static void InitStatic();
    static bool IsInitialized() noexcept;
};

} // namespace morva
