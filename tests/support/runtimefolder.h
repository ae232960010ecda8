// Qt's runtime folder for a test process: one of its own, removed when the
// process ends. Without it Qt makes runtime-$USER in the temporary folder and
// keeps it, and a test could meet the runtime files of the user's own session.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

class ScratchRuntimeFolder {
public:
    ScratchRuntimeFolder() : m_folder(QDir::tempPath() + QStringLiteral("/tav-runtime-XXXXXX"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder.path()));
    }

private:
    QTemporaryDir m_folder;
};
