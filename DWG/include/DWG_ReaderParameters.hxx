// Settings of the DWG reader. Copies share one settings object: a change made
// through any copy is seen by all.
#pragma once

#include <Base_ReaderParameters.hxx>

#include "DWG_Export.hxx"

namespace morva {

class MORVADWG_EXPORT DWG_ReaderParameters : public Base_ReaderParameters
{
public:
    DWG_ReaderParameters();
    DWG_ReaderParameters(const DWG_ReaderParameters&) = default;
    DWG_ReaderParameters& operator=(const DWG_ReaderParameters&) = default;
    ~DWG_ReaderParameters() override;
};

} // namespace morva
