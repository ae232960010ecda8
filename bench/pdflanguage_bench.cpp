// The language update of a PDF file whose cross-reference table is split
// into very many sections, the catalog's the last: the time should grow with
// the file's size alone.
#include <benchmark/benchmark.h>

#include "app/shell/pdflanguage.h"

namespace {

// A catalog and a table of nSections sections, all empty but the catalog's.
QByteArray ManySections(int nSections)
{
    QByteArray pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    const qsizetype xrefAt = pdf.size();
    pdf += "xref\n";
    pdf += QByteArray("0 0\n").repeated(nSections - 1);
    pdf += "1 1\n0000000009 00000 n \ntrailer\n<< /Size 2 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xrefAt) +
           "\n%%EOF\n";
    return pdf;
}

// range(0): sections of the table.
void BM_PdfLanguageUpdate(benchmark::State& state)
{
    const QByteArray pdf = ManySections(int(state.range(0)));
    for (auto _ : state) {
        const std::optional<QByteArray> update = PdfLanguageUpdate(pdf, "ja");
        if (!update) state.SkipWithError("no update");
        benchmark::DoNotOptimize(update);
    }
    state.SetBytesProcessed(state.iterations() * pdf.size());
}
BENCHMARK(BM_PdfLanguageUpdate)->Arg(40000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
