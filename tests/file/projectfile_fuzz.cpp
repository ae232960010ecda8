// libFuzzer target: ReadProject and ReadTax on any bytes must fail cleanly
// or fill the records, never touch memory they do not own; records they
// filled must save, and the saved file must open to the same records, field
// by field.
#include <cstdint>
#include <string>

#include "file/filedata.h"
#include "file/filetax.h"
#include "platform/msgbox.h"
#include "tests/file/fuzzholders.h"
#include "tests/support/fuzzfolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize)
{
    static const std::string& folder = FuzzFolder("project_file_fuzz");
    const std::string path = folder + "/input.prj";
    WriteBytes(path, std::string(reinterpret_cast<const char*>(pData), nSize));
    static CFuzzHolders holders, reopened;
    if (!holders.m_bCreated || !reopened.m_bCreated) return 0;
    holders.Reset();
    CFileDataClass file;
    if (file.ReadProject(path.c_str(), &holders.m_data, &holders.m_option))
        CheckProjectComesBack(holders, reopened, folder);
    CFileTaxClass taxFile;
    if (taxFile.ReadTax(path.c_str(), &holders.m_tax)) CheckTaxComesBack(holders, reopened, folder);
    return 0;
}
