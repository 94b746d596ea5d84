// Reader of DWG drawings (AC1015, AC1021, AC1024, AC1027 and AC1032).
//
//   morva::DWG_Reader reader;
//   reader.Parameters().SetReadDrawing(true);
//   if (reader.ReadFile("plan.dwg")) {
//       morva::ModelData_Model model;
//       reader.Transfer(model);
//   }
#pragma once

#include <Base_Reader.hxx>

#include "DWG_Export.hxx"
#include "DWG_ReaderParameters.hxx"

namespace morva {

class MORVADWG_EXPORT DWG_Reader : public Base_Reader
{
public:
    DWG_Reader();
    ~DWG_Reader() override;

    const DWG_ReaderParameters& Parameters() const;
    DWG_ReaderParameters& Parameters();
};

} // namespace morva
