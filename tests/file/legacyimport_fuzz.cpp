// libFuzzer target of the import of the earlier product's projects, run as
// the import dialog and the document run it: the first input byte chooses
// the line of the project list, the next two give the index file's length,
// the rest is the data file. An import either fails, which the document
// reports, or gives records that save, and the saved file opens to the same
// records, field by field.
#include <algorithm>
#include <cstdint>
#include <string>

#include "file/filesx.h"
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
    static const std::string& folder = FuzzFolder("legacy_import_fuzz");
    if (nSize < 3) return 0;
    static CFuzzHolders holders, reopened;
    if (!holders.m_bCreated || !reopened.m_bCreated) return 0;
    const char* pBytes = reinterpret_cast<const char*>(pData);
    const size_t nIndex = std::min(nSize - 3, size_t(pData[1] | pData[2] << 8));
    const std::string index = folder + "/TAVIDX.DAT";
    WriteBytes(index, std::string(pBytes + 3, nIndex));
    WriteBytes(folder + "/TAVDAT.DAT", std::string(pBytes + 3 + nIndex, nSize - 3 - nIndex));
    // The dialog lists the projects; its OK takes the line chosen.
    CFileSXClass sx;
    if (!sx.Read(index.c_str()) || sx.GetIndexArraySize() == 0) return 0;
    sx.SetCurSel(pData[0] % sx.GetIndexArraySize());
    // The document converts that line into its fresh records.
    holders.Reset();
    sx.SetDataClassObject(&holders.m_data);
    sx.SetOptionClassObject(&holders.m_option);
    if (!sx.ConvertToClass(-1)) return 0;
    CheckProjectComesBack(holders, reopened, folder);
    return 0;
}
