// The SDK's in-memory model that readers transfer into.
#pragma once

#include "Base_Macros.hxx"

namespace morva {

enum class Base_AngleType { Radian, Degree };

class MORVACORE_EXPORT ModelData_Model
{
public:
    ModelData_Model() = default;

    //! Units of the file the model was read from, as the reader recorded them.
    bool HasOriginalFileUnits() const noexcept { return myHasUnits; }
    int OriginalLengthUnit() const noexcept { return myLengthUnit; }
    Base_AngleType OriginalAngleType() const noexcept { return myAngleType; }
    void SetOriginalFileUnits(int lengthUnit, Base_AngleType angleType) noexcept
    {
        myHasUnits = true;
        myLengthUnit = lengthUnit;
        myAngleType = angleType;
    }

    //! How many times an import was finalised into this model.
    int FinalizedImports() const noexcept { return myFinalized; }
    void MarkImportFinalized() noexcept { ++myFinalized; }

private:
    bool myHasUnits = false;
    int myLengthUnit = 0;
    Base_AngleType myAngleType = Base_AngleType::Radian;
    int myFinalized = 0;
};

} // namespace morva
