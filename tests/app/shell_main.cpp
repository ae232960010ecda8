// Entry point of the shell tests: a widget application with the program's
// Japanese surface and string table; message boxes are answered by the tests.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/filedialogs.h"
#include "app/shell/japaneseui.h"
#include "app/shell/printerdc.h"
#include "platform/resource.h"
#include "tests/support/processstate.h"
#include "tests/support/runtimefolder.h"

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings profile a closing project writes goes to a scratch folder,
    // Qt's runtime files to another (ScratchRuntimeFolder).
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const ScratchRuntimeFolder runtime;
    QApplication app(argc, argv);
    InitJapaneseUi(app);
    AfxSetResourceHandle(LoadLibrary("tavrinapp.exe"));
    ::testing::InitGoogleTest(&argc, argv);
    GuardProcessState({{"file dialog handler", [] { return InstalledKind(SetFileDialogHandler); }},
                       {"printer factory", [] { return InstalledKind(SetPrinterDCFactory); }}});
    return RUN_ALL_TESTS();
}
