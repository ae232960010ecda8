// Test entry point: a Qt application exists so drawing tests can use fonts.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "processstate.h"
#include "runtimefolder.h"

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const ScratchRuntimeFolder runtime;
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    GuardProcessState();
    return RUN_ALL_TESTS();
}
