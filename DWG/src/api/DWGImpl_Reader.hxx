// The implementation behind DWG_Reader: reads a file into the parsed model
// and transfers that model into the SDK's.
#pragma once

#include <memory>

#include <Base_Reader_Private.hxx>

#include "DWGBase_Model.hxx"
#include "DWG_ReaderParameters.hxx"

namespace morva::internal {

class DWGImpl_Reader : public Base_Reader_Private
{
public:
    DWGImpl_Reader();
    ~DWGImpl_Reader() override;

    bool ReadFile(const Base_UTF16String& fileName) override;
    bool Transfer(ModelData_Model& model) override;
    float ProgressWeight() const override;
    std::vector<uint32_t> CodeList() const override;

    DWG_ReaderParameters& Parameters() noexcept { return myParameters; }
    const DWG_ReaderParameters& Parameters() const noexcept { return myParameters; }

    //! The model of the last successful read; null before one.
    const std::shared_ptr<DWGBase_Model>& Model() const noexcept { return myModel; }

    //! SDK length-unit code of a DWG INSUNITS value.
    static int LengthUnitOf(uint32_t insertionUnits) noexcept;

private:
    DWG_ReaderParameters myParameters;
    std::shared_ptr<DWGBase_Model> myModel;
};

} // namespace morva::internal
