#include "DWG_ReaderParameters.hxx"

#include <Base_Memory.hxx>

#include "DWGImpl_ReaderParameters.hxx"

namespace morva {

DWG_ReaderParameters::DWG_ReaderParameters()
    : Base_ReaderParameters(
          std::allocate_shared<internal::DWGImpl_ReaderParameters>(Base_Allocator<internal::DWGImpl_ReaderParameters>()))
{
}

DWG_ReaderParameters::~DWG_ReaderParameters() = default;

} // namespace morva
