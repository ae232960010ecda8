// libFuzzer target of the cover logo loader: any bytes as the logo file must
// give a null image or a picture within the size limit, never touch memory
// they do not own.
#include <cstdint>
#include <cstdio>
#include <string>

#include <QtGlobal>

#include "result/pages/resulttitle.h"
#include "tests/support/fuzzfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize)
{
    static const std::string path = FuzzFolder("logo_fuzz") + "/logo.bmp";
    // Qt's warnings on damaged pictures would fill the log.
    static const QtMessageHandler quiet = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)quiet;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(pData, 1, nSize, f);
    std::fclose(f);
    const QImage image = LoadLogo(QString::fromStdString(path));
    if (!image.isNull() && (image.width() > 8192 || image.height() > 8192)) __builtin_trap();
    return 0;
}
