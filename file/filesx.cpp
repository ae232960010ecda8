/*
 * Imports projects from the earlier product. Read finds the data file beside the index file,
 * whatever the case of its name. It then reads both files in step, one slot at a time, and keeps a
 * text line for each slot in use. ConvertToClass parses the slot number back from the selected
 * line and rereads that record from the data file. It fills a 16-bit project structure from the
 * record, then runs the same fifteen conversion steps that 16-bit project files use. The data path
 * and the line list are set by Read, so Read must succeed before ConvertToClass can find a slot.
 */
#include "file/filesx.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

#include "file/legacyblock.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/resource.h"

namespace {

const char kModule[] = "TavFileClass.DLL";
// The name is looked up exactly first, then case-insensitively.
const char kDataFileName[] = "TAVDAT.DAT";

// One line of the project list.
class CIndexEntry : public CObject {
public:
    // The list holds entries as CObject pointers; GetIndexArray casts them back to reach
    // m_strText.
    explicit CIndexEntry(const CString& str) : m_strText(str) {}
    CString m_strText;
};

// The folder part of a path: up to its last "\", ":" or "/".
CString FolderOf(const CString& strPath)
{
    // The scan runs from the end and keeps the separator, so "C:\a\b.idx" gives "C:\a\". A path
    // with no separator gives an empty folder, which FindBeside treats as ".".
    for (int i = strPath.GetLength() - 1; i >= 0; --i) {
        const char c = strPath[i];
        // A trail byte of a double-byte character may be "\".
        if ((c == '\\' || c == ':' || c == '/') && (i == 0 || !IsCP932LeadByte(BYTE(strPath[i - 1]))))
            return strPath.Left(i + 1);
    }
    return CString();
}

bool EqualNoCase(const std::string& a, const char* psz)
{
    // The comparison goes byte by byte with std::toupper. Names of different byte lengths never
    // match.
    const std::string b(psz);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(BYTE(a[i])) != std::toupper(BYTE(b[i]))) return false;
    return true;
}

// The file named pszName in strFolder, found whatever the case of its name;
// empty when there is none.
CString FindBeside(const CString& strFolder, const char* pszName)
{
    const CString strExact = strFolder + pszName;
    CFileStatus status;
    // An exact match is tried first, with no folder listing.
    if (CFile::GetStatus(strExact, status)) return strExact;
    std::error_code error;
    // The folder is converted to UTF-8 for std::filesystem, and the matched name is converted back
    // to CP932 before it is appended.
    const std::filesystem::path folder(strFolder.IsEmpty() ? std::string(".") : CP932ToUtf8(strFolder));
    // The error_code overload means an unreadable folder yields no entries rather than an
    // exception. The first match in listing order wins.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (EqualNoCase(name, pszName)) return strFolder + Utf8ToCP932(name);
    }
    return CString();
}

bool ReadExactly(CFile& file, void* p, UINT nBytes)
{
    // A short read, such as one at the end of the file, counts as failure.
    return file.Read(p, nBytes) == nBytes;
}

} // namespace

CFileSXClass::CFileSXClass()
{
    InitData();
    // The base class's buffers are created at construction; CreateData itself returns TRUE.
    CreateData();
}

CFileSXClass::~CFileSXClass()
{
    DestroyData();
}

void CFileSXClass::InitData()
{
    CFileDataClass::InitData();
    m_strIndexPath.Empty();
    m_strDataPath.Empty();
    m_pIndexArray = nullptr;
    m_nCurSel = 0;
}

void CFileSXClass::DestroyData()
{
    delete m_pIndexArray;
    m_pIndexArray = nullptr;
    CFileDataClass::DestroyData();
    // InitData runs after the base class is destroyed, which resets the paths, the list pointer
    // and the selection.
    InitData();
}

BOOL CFileSXClass::Read(CString strIndexPath)
{
    CModuleStateScope scope(kModule);
    // An empty argument keeps the file name set earlier.
    if (!strIndexPath.IsEmpty()) m_strFileName = strIndexPath;
    if (m_strFileName.IsEmpty()) return FALSE;
    m_strIndexPath = m_strFileName;
    m_bReported = FALSE;
    m_nError = 0;
    if (!CheckReadable(m_strIndexPath, kMaxFileBytes)) return FALSE;
    const CString strFolder = FolderOf(m_strIndexPath);
    m_strDataPath = FindBeside(strFolder, kDataFileName);
    if (m_strDataPath.IsEmpty()) {
        // The failure names the expected path in the index file's folder, and the error is ENOENT.
        m_strFailedPath = strFolder + kDataFileName;
        m_nError = ENOENT;
        return FALSE;
    }
    if (!CheckReadable(m_strDataPath, kMaxFileBytes)) return FALSE;
    // The previous list is dropped before the new one is allocated. If allocation fails,
    // m_pIndexArray stays null.
    delete m_pIndexArray;
    m_pIndexArray = new (std::nothrow) CDeleteObArray;
    if (!m_pIndexArray) return FALSE;
    CFile index, data;
    if (!OpenToRead(index, m_strIndexPath) || !OpenToRead(data, m_strDataPath)) return FALSE;
    try {
        const BOOL bRead = ReadSlots(index, data);
        index.Close();
        data.Close();
        return bRead;
    } catch (CFileException* e) {
        // The OS error code and the name of the failing file are kept, and both files are aborted.
        // Lines added before the exception stay in the list.
        m_nError = e->m_lOsError;
        m_strFailedPath = e->m_strFileName;
        e->Delete();
        index.Abort();
        data.Abort();
        return FALSE;
    }
}

// One line per slot in use, up to the last slot complete in both files.
BOOL CFileSXClass::ReadSlots(CFile& index, CFile& data)
{
    // One record buffer is reused for every slot. Its contents are never inspected; it only
    // confirms that the slot is complete in the data file.
    auto pRecord = std::make_unique<tavdata>();
    for (int n = 0; n < kMaxSlots; ++n) {
        TLegacyBlock<kIndexRecordSize> slot;
        // Reading stops at the first slot that is short in either file, or after kMaxSlots slots.
        if (!ReadExactly(index, slot.ab, kIndexRecordSize) || !ReadExactly(data, pRecord->ab, tavdata::kSize)) break;
        // A zero first word marks an unused slot. It is skipped, but n still advances, so line
        // numbers stay slot numbers.
        if (slot.Word(0) == 0) continue;
        CString strLine;
        // For slot index 6 the line starts "  7：". The name is the text from byte 2 over the
        // remaining 51 bytes.
        strLine.Format("%3d", n + 1);
        strLine += "：" + slot.Text(2, kIndexRecordSize - 2);
        CIndexEntry* pEntry = new (std::nothrow) CIndexEntry(strLine);
        // An allocation failure returns FALSE and keeps the lines already added.
        if (!pEntry) return FALSE;
        m_pIndexArray->Add(pEntry);
    }
    return TRUE;
}

int CFileSXClass::GetIndexArraySize()
{
    return m_pIndexArray ? m_pIndexArray->GetSize() : 0;
}

CString CFileSXClass::GetIndexArray(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetIndexArraySize()) return CString();
    return static_cast<CIndexEntry*>(m_pIndexArray->GetAt(nIndex))->m_strText;
}

BOOL CFileSXClass::ConvertToClass(int nSel)
{
    CModuleStateScope scope(kModule);
    // A negative nSel keeps the current selection.
    if (nSel >= 0) m_nCurSel = nSel;
    m_bReported = FALSE;
    m_nError = 0;
    if (m_strFileName.IsEmpty() || !m_pDataClassObject || !m_pOptionClassObject) return FALSE;
    const CString strLine = GetIndexArray(m_nCurSel);
    if (strLine.IsEmpty()) return FALSE;
    // atoi skips the leading spaces and stops at the separator, so "  7：name" gives 7 and slot 6.
    const int nSlot = std::atoi(strLine) - 1;
    if (nSlot < 0 || nSlot >= kMaxSlots) return FALSE;
    auto pData = std::make_unique<tavdata>();
    CFile file;
    if (!OpenToRead(file, m_strDataPath)) return FALSE;
    try {
        // Slot n starts at n record sizes into the data file.
        file.Seek((long long)nSlot * tavdata::kSize, CFile::begin);
        const bool bComplete = ReadExactly(file, pData->ab, tavdata::kSize);
        file.Close();
        // The data file was cut after it was listed.
        if (!bComplete) return FALSE;
    } catch (CFileException* e) {
        m_nError = e->m_lOsError;
        e->Delete();
        file.Abort();
        return FALSE;
    }
    // ConvertSxTo16 fills only pProject, so the non-finite count is compared before any conversion
    // step writes to the holders' records.
    auto pProject = std::make_unique<tabPROJECT>();
    // A figure that is no finite number damages the record, as in a project file.
    const int nNonFinite = NonFiniteLoads();
    if (!ConvertSxTo16(pProject.get(), pData.get()) || NonFiniteLoads() != nNonFinite) return FALSE;
    // The steps run in order, 0 to 14, and stop at the first failure.
    for (int nStep = 0; nStep <= 14; ++nStep)
        if (!ConvertTav16FileToClass(nStep, pProject.get())) return FALSE;
    return ApplyProjectFileRules();
}
