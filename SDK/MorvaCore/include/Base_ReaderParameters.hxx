// Handle to a reader's settings. Copies share one settings object.
#pragma once

#include <memory>

#include "Base_Macros.hxx"
#include "Base_ReaderParametersImpl.hxx"

namespace morva {

// The accessors go through myImpl without a null test, so a handle must hold a settings object
// before one is called. Setters write into the shared object: when two handles share it,
// SetLengthUnit(3) on one makes LengthUnit() return 3 on the other.
class MORVACORE_EXPORT Base_ReaderParameters
{
public:
    virtual ~Base_ReaderParameters();

    bool ReadDrawing() const noexcept { return myImpl->ReadDrawing(); }
    void SetReadDrawing(bool value) noexcept { myImpl->SetReadDrawing(value); }
    bool DelayedConversion() const noexcept { return myImpl->DelayedConversion(); }
    void SetDelayedConversion(bool value) noexcept { myImpl->SetDelayedConversion(value); }
    int LengthUnit() const noexcept { return myImpl->LengthUnit(); }
    void SetLengthUnit(int code) noexcept { myImpl->SetLengthUnit(code); }
    double LengthScale() const noexcept { return myImpl->LengthScale(); }
    void SetLengthScale(double value) noexcept { myImpl->SetLengthScale(value); }
    double AngleUnit() const noexcept { return myImpl->AngleUnit(); }
    void SetAngleUnit(double value) noexcept { myImpl->SetAngleUnit(value); }

    //! The shared settings object.
    const std::shared_ptr<Base_ReaderParametersImpl>& Impl() const noexcept { return myImpl; }
    //! Lets this handle share another settings object.
    void SetImpl(std::shared_ptr<Base_ReaderParametersImpl> impl) noexcept { myImpl = std::move(impl); }

protected:
    explicit Base_ReaderParameters(std::shared_ptr<Base_ReaderParametersImpl> impl);
    // Copying is protected so that a handle is copied through its derived type, not sliced to this
    // base.
    Base_ReaderParameters(const Base_ReaderParameters&) = default;
    // Rebinds this handle to the other's settings object; the values in the object it held before
    // stay unchanged.
    Base_ReaderParameters& operator=(const Base_ReaderParameters&) = default;

private:
    std::shared_ptr<Base_ReaderParametersImpl> myImpl;
};

} // namespace morva
