// libFuzzer target of the PDF language update: any bytes as the PDF file must
// give no update or one after which the catalog names the language, so that
// a second update finds nothing to do.
#include <cstdint>

#include "app/shell/pdflanguage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize)
{
    const QByteArray pdf(reinterpret_cast<const char*>(pData), qsizetype(nSize));
    const std::optional<QByteArray> update = PdfLanguageUpdate(pdf, "ja");
    if (update && PdfLanguageUpdate(pdf + *update, "ja")) __builtin_trap();
    return 0;
}
