// Temporaries of saves under way, each noted in a folder of the user's while
// it lives, so that the next start removes those a killed program left
// behind, wherever they were written.
#pragma once

#include <string>

// The folder of the notes (a system name, made when missing); until it is
// set nothing is noted.
void SetSaveJournalFolder(const std::string& strFolder);

// Notes the temporary (a system name, "<file>.~tav" or "<file>.part") by its
// absolute name for as long as the entry lives.
class CSaveJournalEntry {
public:
    explicit CSaveJournalEntry(const std::string& strTemp);
    ~CSaveJournalEntry();
    CSaveJournalEntry(const CSaveJournalEntry&) = delete;
    CSaveJournalEntry& operator=(const CSaveJournalEntry&) = delete;

private:
    std::string m_strNote;
};

// At the start, before any save: removes the temporaries noted by programs
// no longer running, unless a save holds them locked, and their notes. A note
// naming anything but such a temporary goes alone.
void RemoveStaleTemporaries();
