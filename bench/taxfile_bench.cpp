// Reading and writing a filled tax-rate file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/common/classobject.h"
#include "file/filetax.h"
#include "tests/file/projectfiles.h"

namespace {

void BM_WriteTax(benchmark::State& state)
{
    // The table is read once from the fixture, outside the timed loop. Each iteration then times
    // only WriteTax to the same temporary path, and a failed setup skips the run.
    CTaxClassObject tax;
    CFileTaxClass file;
    if (!tax.CreateData() || !file.ReadTax(ProjectFixture("v03.tax").c_str(), &tax)) {
        state.SkipWithError("no table");
        return;
    }
    const std::string path = ProjectTempPath("bench_write.tax");
    for (auto _ : state)
        if (!file.WriteTax(path.c_str(), &tax)) state.SkipWithError("write failed");
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteTax)->Unit(benchmark::kMicrosecond);

void BM_ReadTax(benchmark::State& state)
{
    CTaxClassObject tax;
    if (!tax.CreateData()) state.SkipWithError("no table");
    const std::string path = ProjectFixture("v03.tax");
    for (auto _ : state) {
        // A new reader is constructed on each iteration, so its construction is timed together
        // with the read. The same tax object is refilled each time.
        CFileTaxClass file;
        if (!file.ReadTax(path.c_str(), &tax)) state.SkipWithError("read failed");
    }
}
BENCHMARK(BM_ReadTax)->Unit(benchmark::kMicrosecond);

} // namespace
