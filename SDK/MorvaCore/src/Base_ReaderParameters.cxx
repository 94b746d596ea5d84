#include "Base_ReaderParameters.hxx"

namespace morva {

Base_ReaderParameters::Base_ReaderParameters(std::shared_ptr<Base_ReaderParametersImpl> impl)
    : myImpl(std::move(impl))
{
}

Base_ReaderParameters::~Base_ReaderParameters() = default;

} // namespace morva
