/*
 * Wraps the project reader, writer and calculator for the tests. It builds paths to fixtures and
 * temporaries, reads and writes raw bytes, and reads or writes the data and option holders of a
 * CProjectInMemory. Each call makes its own CFileDataClass, so no reader or writer state carries
 * from one call to the next.
 */
#include "tests/file/projectfiles.h"

#include <filesystem>
#include <fstream>

#include "tests/support/tempfile.h"

std::string ProjectFixture(const char* pszName)
{
    return std::string(TAV_SOURCE_DIR) + "/tests/file/fixtures/" + pszName;
}

std::string ReadFileBytes(const std::string& path)
{
    return ReadBytes(path);
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    WriteBytes(path, bytes);
}

std::string ProjectTempPath(const char* pszName)
{
    return TempPath(("_" + std::string(pszName)).c_str());
}

BOOL ReadProjectFile(CProjectInMemory& project, const std::string& path)
{
    CFileDataClass file;
    return file.ReadProject(path.c_str(), &project.m_data, &project.m_option);
}

BOOL ReadProjectBytes(CProjectInMemory& project, const std::string& bytes, size_t nSize)
{
    CFileDataClass file;
    // Reading from memory takes the holders through setters rather than as arguments, so both must
    // be set before ReadProjectBytes runs.
    file.SetDataClassObject(&project.m_data);
    file.SetOptionClassObject(&project.m_option);
    return file.ReadProjectBytes(reinterpret_cast<const BYTE*>(bytes.data()), nSize);
}

BOOL WriteProjectFile(CProjectInMemory& project, const std::string& path, short nKind)
{
    CFileDataClass file;
    return file.WriteProject(nKind, path.c_str(), &project.m_data, &project.m_option);
}

BOOL CalculateAndExport(CProjectInMemory& project, int nYears, const std::string& textPath)
{
    project.m_calc.m_objCalcYear.nCalcYear = nYears;
    project.m_calc.SetComs();
    // Steps 0 to 26 run in order, 27 calls in all. The first step that fails returns FALSE at
    // once, and the text export is then skipped.
    for (int step = 0; step <= 26; ++step)
        if (!project.m_calc.Calc(step)) return FALSE;
    project.m_calc.SaveTextFile(textPath.c_str(), "事務所", "令和7年3月1日", 0);
    return TRUE;
}
