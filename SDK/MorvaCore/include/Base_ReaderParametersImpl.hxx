// The settings of a reader that every format shares.
#pragma once

#include "Base_Macros.hxx"

namespace morva {

class MORVACORE_EXPORT Base_ReaderParametersImpl
{
public:
    Base_ReaderParametersImpl();
    Base_ReaderParametersImpl(const Base_ReaderParametersImpl&) = default;
    Base_ReaderParametersImpl& operator=(const Base_ReaderParametersImpl&) = default;
    virtual ~Base_ReaderParametersImpl();

    //! Whether a transfer also builds the 2D drawing.
    bool ReadDrawing() const noexcept { return myReadDrawing; }
    void SetReadDrawing(bool value) noexcept { myReadDrawing = value; }

    //! Whether representations are built when first asked for rather than at once.
    bool DelayedConversion() const noexcept { return myDelayedConversion; }
    void SetDelayedConversion(bool value) noexcept { myDelayedConversion = value; }

    //! Length-unit code of the file (0 millimetre, 1 centimetre, 2 metre,
    //! 3 inch, 4 foot, 5 yard, 7 decimetre, 8 kilometre, 9 mil, 10 mile).
    int LengthUnit() const noexcept { return myLengthUnit; }
    void SetLengthUnit(int code) noexcept { myLengthUnit = code; }

    //! Factor applied to every length that enters the model.
    double LengthScale() const noexcept { return myLengthScale; }
    void SetLengthScale(double value) noexcept { myLengthScale = value; }

    //! Angle unit of the caller: 1 for radians, pi/180 for degrees.
    double AngleUnit() const noexcept { return myAngleUnit; }
    void SetAngleUnit(double value) noexcept { myAngleUnit = value; }

    template <typename Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& myReadDrawing;
        ar& myDelayedConversion;
        ar& myLengthUnit;
        ar& myLengthScale;
        ar& myAngleUnit;
    }

    bool operator==(const Base_ReaderParametersImpl& other) const noexcept;

private:
    bool myReadDrawing;
    bool myDelayedConversion;
    int myLengthUnit;
    double myLengthScale;
    double myAngleUnit;
};

} // namespace morva
