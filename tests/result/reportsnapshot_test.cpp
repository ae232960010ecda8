// Writes the export file and the recorded drawing of every report kind of
// the sample projects into the build's artifacts/snapshots/, one file each,
// so that a change meant to move code only can be checked by diffing two runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/result/sampleprojects.h"
#include "tests/result/pages/resultpagetest.h"
#include "tests/support/render.h"

namespace {

std::filesystem::path SnapshotDir()
{
    // create_directories succeeds silently when the folder exists already, so every run writes
    // into the same place.
    const std::filesystem::path path = ArtifactPath("snapshots");
    std::filesystem::create_directories(path);
    return path;
}

// Writes one line per record with every field the recorder keeps. A move in geometry, font, pen,
// colour, hatch, points, clip, advances or text then shows as a line diff.
std::string Describe(const CDrawRecord& r)
{
    std::string line = std::to_string(int(r.kind)) + " " + std::to_string(r.rc.left) + "," +
                       std::to_string(r.rc.top) + "," + std::to_string(r.rc.right) + "," +
                       std::to_string(r.rc.bottom) + " o" + std::to_string(r.origin.x) + "," +
                       std::to_string(r.origin.y) + " f" + std::to_string(r.font.lfHeight) + "," +
                       std::to_string(r.font.lfWeight) + " p" + std::to_string(r.pen.lopnWidth.x) + "," +
                       std::to_string(r.pen.lopnStyle) + " c" + std::to_string(r.color) + " h" +
                       std::to_string(r.hatch);
    for (const POINT& p : r.points) line += " " + std::to_string(p.x) + ":" + std::to_string(p.y);
    if (r.clip)
        line += " clip" + std::to_string(r.clip->left) + "," + std::to_string(r.clip->top) + "," +
                std::to_string(r.clip->right) + "," + std::to_string(r.clip->bottom);
    for (int a : r.advances) line += " " + std::to_string(a);
    return line + " [" + r.text + "]";
}

// The kinds pair both owners with the three funding modes, at 10, 30, 50 and 1 years. One year
// tests the shortest run.
const ProjectKind kKinds[] = {
    {ProjectKind::kIndividual, ProjectKind::kOwnFunds, 10},
    {ProjectKind::kCorporation, ProjectKind::kAutoLoan, 30},
    {ProjectKind::kIndividual, ProjectKind::kShortLoan, 50},
    {ProjectKind::kCorporation, ProjectKind::kShortLoan, 1},
};

} // namespace

TEST(ReportSnapshot, ExportAndEveryReportKindOfTheSampleProjects)
{
    const std::filesystem::path dir = SnapshotDir();
    int n = 0;
    for (const ProjectKind& kind : kKinds) {
        // Each kind runs with export option 0 and 1. n numbers the files project0 to project7
        // across both loops.
        for (int option = 0; option < 2; ++option, ++n) {
            CProjectInMemory project;
            ASSERT_TRUE(project.IsCreated());
            BuildSampleProject(project, kind);
            // The years are set before SetComs, and every step from 0 to kLastStep runs in order,
            // as in CProjectInMemory::CalculateAll.
            project.m_calc.m_objCalcYear.nCalcYear = kind.nYears;
            project.m_calc.SetComs();
            for (int step = 0; step <= CTavCalcClass::kLastStep; ++step)
                ASSERT_TRUE(project.m_calc.Calc(step)) << step;
            const std::string name = "project" + std::to_string(n);
            project.m_calc.SaveTextFile((dir / (name + ".txt")).c_str(), "事務所", "日付", option);

            SetTestPrintSettings();
            CTavResultClass& result = project.m_result;
            result.m_sizePaper = CSize(3330, 2200);
            result.SetMaxYear(kind.nYears);
            std::ofstream out(dir / (name + ".draw"));
            // Report kinds 0 to 16 are drawn in turn, with the second argument alternating 0 and 1
            // by report parity.
            for (int report = 0; report <= 16; ++report) {
                // The eleven year columns are set to 0..10 before every report, so each one is
                // drawn with the same year selection.
                for (int s = 0; s < 11; ++s) result.SetYear(s, s);
                result.SetItemFlag(report);
                CLometricRecordDC dc;
                result.ReportDraw(&dc, report % 2);
                out << "report " << report << "\n";
                for (const CDrawRecord& r : dc.Records()) out << Describe(r) << "\n";
            }
        }
    }
}
