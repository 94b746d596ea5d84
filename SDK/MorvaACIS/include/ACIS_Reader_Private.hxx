// The ACIS reader: reads one SAT or SAB body stream and keeps what it parsed;
// its Transfer builds the bodies as Open CASCADE B-rep shapes, through the
// reader's B-rep half (MorvaACISBRep), which the first transfer loads.
#pragma once

#include <istream>
#include <memory>
#include <string>

#include <Base_HandledObject.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParameters.hxx>
#include <ModelData_Model.hxx>

#include "ACISBase_Macros.hxx"
#include "ACISBase_ParsedData.hxx"

namespace morva {

//! The settings of the ACIS reader: those every reader shares.
class MORVAACIS_EXPORT ACIS_ReaderParameters : public Base_ReaderParameters
{
public:
    ACIS_ReaderParameters();
    ~ACIS_ReaderParameters() override;
};

class MORVAACIS_EXPORT ACIS_Reader_Private
{
public:
    ACIS_Reader_Private();
    ~ACIS_Reader_Private();
    ACIS_Reader_Private(const ACIS_Reader_Private&) = delete;
    ACIS_Reader_Private& operator=(const ACIS_Reader_Private&) = delete;

    //! Reads the stream to its end and parses it. True when it held whole SAT
    //! or SAB data; the parsed data is then set, otherwise it is null and
    //! ErrorMessage says why.
    bool ReadFile(std::istream& stream);

    //! The parsed data of the last successful read, shared with the caller.
    const Base_Handle<ACISBase_ParsedData>& ParsedData() const noexcept { return myData; }
    //! Sets the data to transfer, as another reader parsed it (shared).
    void SetParsedData(const Base_Handle<ACISBase_ParsedData>& data) { myData = data; }
    const std::string& ErrorMessage() const noexcept { return myError; }

    Base_ProgressStatus& ProgressStatus() noexcept { return myStatus; }
    ACIS_ReaderParameters& Parameters() noexcept { return myParameters; }

    //! Puts the bodies of the parsed data into the model: one part, named
    //! "", whose B-rep representation holds one shape per lump (a solid for
    //! its closed shells, a sheet for each open one, a face for a sheet of
    //! one face), placed by the body's transform and scaled by the
    //! parameters' length scale; the data's length unit becomes the model's
    //! original unit. A face whose geometry cannot be built is left out (one
    //! warning per kind); a body whose topology is damaged gives nothing.
    //! True when at least one shape was built; false as well when the B-rep
    //! half is not to be had (logged).
    bool Transfer(ModelData_Model& model);

private:
    Base_Handle<ACISBase_ParsedData> myData;
    std::string myError;
    Base_ProgressStatus myStatus;
    ACIS_ReaderParameters myParameters;
};

} // namespace morva
