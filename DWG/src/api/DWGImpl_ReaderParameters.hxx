#pragma once

#include <Base_ReaderParametersImpl.hxx>

namespace morva::internal {

//! The DWG reader's settings: exactly those of the SDK base.
class DWGImpl_ReaderParameters : public Base_ReaderParametersImpl
{
public:
    DWGImpl_ReaderParameters() = default;
    ~DWGImpl_ReaderParameters() override;
};

} // namespace morva::internal
