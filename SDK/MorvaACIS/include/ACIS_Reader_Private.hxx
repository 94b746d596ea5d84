// The ACIS reader: reads one SAT or SAB body stream and keeps what it parsed.
#pragma once

#include <istream>
#include <string>

#include <Base_HandledObject.hxx>

#include "ACISBase_Macros.hxx"
#include "ACISBase_ParsedData.hxx"

namespace morva {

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
    const std::string& ErrorMessage() const noexcept { return myError; }

private:
    Base_Handle<ACISBase_ParsedData> myData;
    std::string myError;
};

} // namespace morva
