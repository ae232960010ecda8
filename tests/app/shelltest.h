// Shared fixture parts of the shell tests: a scratch folder and scripted message boxes.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "tests/support/keptstate.h"

// Answers message boxes from a queue (IDOK when empty); records "caption:text"
// in UTF-8, and each text and type as shown.
class ScriptedMessageBoxes {
public:
    ScriptedMessageBoxes()
    {
        m_previous = SetMessageBoxHandler([this](const CString& text, const CString& caption, UINT nType) {
            m_shown.push_back(CP932ToUtf8(caption) + ":" + CP932ToUtf8(text));
            m_texts.push_back(text);
            m_types.push_back(nType);
            if (m_answers.empty()) return IDOK;
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    ~ScriptedMessageBoxes() { SetMessageBoxHandler(m_previous); }
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    std::deque<int> m_answers;
    std::vector<std::string> m_shown;
    std::vector<CString> m_texts;
    std::vector<UINT> m_types;

private:
    MessageBoxHandler m_previous;
};

// The per-user folders of XDG pointed into a scratch folder for one test, as
// a start of the program in the test process needs them; the current folder,
// which the start moves to the program's folder, is put back with them.
class ScratchUserFolders {
public:
    // The configuration folder is named configName in the scratch folder.
    explicit ScratchUserFolders(const QString& configName = QStringLiteral("config")) : m_configName(configName)
    {
        QDir(m_dir.path()).mkpath(configName + QStringLiteral("/tavrin"));
        QDir(m_dir.path()).mkdir(QStringLiteral("run"));
        QFile::setPermissions(RuntimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_variables.Set("XDG_CONFIG_HOME", ConfigDir().toLocal8Bit().toStdString());
        m_variables.Set("XDG_RUNTIME_DIR", RuntimeDir().toLocal8Bit().toStdString());
    }
    QString ConfigDir() const { return m_dir.path() + QLatin1Char('/') + m_configName; }
    QString ScratchDir() const { return m_dir.path(); }
    QString RuntimeDir() const { return m_dir.path() + QStringLiteral("/run"); }
    std::string IniPath() const { return (ConfigDir() + QStringLiteral("/tavrin/TavrinSysytemV8.ini")).toStdString(); }

private:
    KeptCurrentFolder m_folder;
    QString m_configName;
    QTemporaryDir m_dir;
    KeptVariables m_variables;
};
