// The settings of a reader that every format shares.
#pragma once

#include <boost/archive/archive_exception.hpp>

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

    //! Archive form: the two flags as one byte each (0 or 1), the length-unit
    //! code, the length scale and the angle unit. A flag byte other than 0
    //! or 1 raises archive_exception (input_stream_error).
    template <typename Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        SerializeFlag(ar, myReadDrawing);
        SerializeFlag(ar, myDelayedConversion);
        ar& myLengthUnit;
        ar& myLengthScale;
        ar& myAngleUnit;
    }

    bool operator==(const Base_ReaderParametersImpl& other) const noexcept;

private:
    // A flag goes through a byte, so that a damaged archive cannot put a
    // value other than true or false into a bool.
    template <typename Archive>
    static void SerializeFlag(Archive& ar, bool& flag)
    {
        unsigned char byte = flag ? 1 : 0;
        ar& byte;
        if (Archive::is_loading::value) {
            if (byte > 1) {
                throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error,
                                                        "a flag of the reader parameters is neither 0 nor 1");
            }
            flag = byte == 1;
        }
    }

    bool myReadDrawing;
    bool myDelayedConversion;
    int myLengthUnit;
    double myLengthScale;
    double myAngleUnit;
};

} // namespace morva
