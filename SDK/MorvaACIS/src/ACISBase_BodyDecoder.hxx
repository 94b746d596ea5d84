// Decodes the records of parsed ACIS data into ACISBase_BodyData: every body
// of the stream (history records left out), its topology walked from the
// body record, every pointer checked (a pointer past the records, into the
// history or to a record of another kind makes the data damaged), and the
// values of every record it reaches read in the layout of the data's
// version.
#pragma once

#include <string>

#include "ACISBase_BodyData.hxx"
#include "ACISBase_ParsedData.hxx"

namespace morva {

class ACISBase_BodyDecoder
{
public:
    //! False, with error set, when the topology is damaged; what a surface or
    //! curve record lacks is kept in its failure instead, so that only the
    //! faces and edges on it are lost.
    static bool Decode(const ACISBase_ParsedData& data, ACISBase_BodyData& body, std::string& error);
};

} // namespace morva
