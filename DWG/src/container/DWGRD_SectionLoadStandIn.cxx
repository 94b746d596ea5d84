// Stand-in for the section loader while the page decoders are not part of
// this build: it lets code that asks a section for its bytes link, and refuses
// to decode. Sections whose provider is already installed (R2000 sections
// built over the file view, sections built by tests) never reach it.
//
// Remove this file when the page assemblers define the loader; until then a
// second definition makes the shared library fail to link.
#include <string>

#include "DWGBase_Exception.hxx"
#include "DWGRD_Section.hxx"

namespace morva::internal {

void DWGRD_SectionData::LazyData::Load(DWGRD_SectionData& section, Base_ProgressStatus& /*status*/)
{
    throw DWGBase_Exception("section of " + std::to_string(section.totalSize) + " bytes in "
                            + std::to_string(section.lazy ? section.lazy->pages.size() : 0)
                            + " pages cannot be decoded: no page decoder in this build");
}

} // namespace morva::internal
