// The settings profile read at the start and written at a settings save: a
// small profile against one near the read limit, which should cost little more.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "app/shell/tavrinapp.h"
#include "platform/msgbox.h"
#include "platform/qtstring.h"

namespace {

// A profile of the program's keys, padded with comment lines to nBytes.
CString MakeProfile(const QTemporaryDir& dir, long long nBytes)
{
    std::string text = "[Office]\r\nOfficeName=株式会社\r\nCalcYear=30\r\n[Recent File List]\r\nFile1=/p/a.PRJ\r\n";
    const std::string comment = "; " + std::string(94, 'x') + "\r\n";
    while ((long long)(text.size() + comment.size()) <= nBytes) text += comment;
    const QString path = dir.filePath(QStringLiteral("TavrinSysytemV8.ini"));
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << text;
    return FromQString(path);
}

// range(0): bytes of the profile.
void BM_LoadProfile(benchmark::State& state)
{
    QTemporaryDir dir;
    CTavrinApp app;
    app.m_strIniPath = MakeProfile(dir, state.range(0));
    for (auto _ : state) app.LoadProfile();
    if (app.m_nCalcYear != 30) state.SkipWithError("profile not read");
}
BENCHMARK(BM_LoadProfile)->Arg(200)->Arg(kMaxProfileBytes - 1)->Unit(benchmark::kMillisecond);

void BM_SaveProfile(benchmark::State& state)
{
    QTemporaryDir dir;
    CTavrinApp app;
    app.m_strIniPath = MakeProfile(dir, state.range(0));
    app.LoadProfile();
    int nMessages = 0;
    const MessageBoxHandler previous = SetMessageBoxHandler([&nMessages](const CString&, const CString&, UINT) {
        ++nMessages;
        return IDOK;
    });
    for (auto _ : state) app.SaveProfile();
    SetMessageBoxHandler(previous);
    if (nMessages) state.SkipWithError("profile not saved");
}
BENCHMARK(BM_SaveProfile)->Arg(200)->Arg(kMaxProfileBytes - 16 * 1024)->Unit(benchmark::kMillisecond);

} // namespace
