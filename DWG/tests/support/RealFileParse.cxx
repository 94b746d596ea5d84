/*
 * Turns a path relative to the data folder into a parsed model by way of FullPath, with a second
 * entry point that holds a LogCapture while it reads.
 */
#include "RealFileParse.hxx"

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>

#include "DWGRM_Parser.hxx"
#include "LogCapture.hxx"
#include "TestData.hxx"

namespace dwgtest {

std::shared_ptr<morva::internal::DWGBase_Model> ParseFile(const std::string& relative)
{
    morva::Base_ProgressStatus status;
    return morva::internal::DWGRM_Parser::ParseFile(status, morva::Base_UTF16String(FullPath(relative)));
}

std::shared_ptr<morva::internal::DWGBase_Model> ParseFileQuietly(const std::string& relative)
{
    // A named local lives until the parse returns; an unnamed temporary would be gone before the
    // read began.
    LogCapture quiet;
    return ParseFile(relative);
}

} // namespace dwgtest
