#include "Base_ReaderParametersImpl.hxx"

namespace morva {

Base_ReaderParametersImpl::Base_ReaderParametersImpl()
    : myReadDrawing(false), myDelayedConversion(false), myLengthUnit(0), myLengthScale(1.0), myAngleUnit(1.0)
{
}

Base_ReaderParametersImpl::~Base_ReaderParametersImpl() = default;

bool Base_ReaderParametersImpl::operator==(const Base_ReaderParametersImpl& other) const noexcept
{
    return myReadDrawing == other.myReadDrawing && myDelayedConversion == other.myDelayedConversion
           && myLengthUnit == other.myLengthUnit && myLengthScale == other.myLengthScale
           && myAngleUnit == other.myAngleUnit;
}

} // namespace morva
