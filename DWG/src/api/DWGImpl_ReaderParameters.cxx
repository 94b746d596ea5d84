#include "DWGImpl_ReaderParameters.hxx"

namespace morva::internal {

DWGImpl_ReaderParameters::~DWGImpl_ReaderParameters() = default;

} // namespace morva::internal
