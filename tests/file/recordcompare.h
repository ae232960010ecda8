// Every field of the records of two projects or two tax-rate tables,
// compared one by one, and the save and reopening whose records must be the
// ones saved: the fixtures' round trip and the fuzz targets check with these.
#pragma once

#include <string>
#include <vector>

#include "app/common/classobject.h"

// One line per field that differs, "record.field: a | b"; empty when the
// records hold the same values. A figure that is no number never equals.
std::vector<std::string> RecordDifferences(const CDataClassObject& dataA, const COptionClassObject& optionA,
                                           const CDataClassObject& dataB, const COptionClassObject& optionB);

// The same for two tax-rate tables, and whether each holds a table. Fields
// no file stores compare too: both tables should start as new ones.
std::vector<std::string> TaxRecordDifferences(const CTaxClassObject& a, const CTaxClassObject& b);

// Saves the records of data and option to path as the program saves a
// project, opens the file into the new holders reopenedData and
// reopenedOption and gives the fields that differ; a save or reopening that
// fails, or texts the reopening shortened, is a line of its own.
std::vector<std::string> SaveAndReopenProject(CDataClassObject& data, COptionClassObject& option,
                                              const std::string& path, CDataClassObject& reopenedData,
                                              COptionClassObject& reopenedOption);
// The same for a tax-rate table saved as a tax-rate file.
std::vector<std::string> SaveAndReopenTax(CTaxClassObject& tax, const std::string& path, CTaxClassObject& reopened);

// The lines joined for a test's failure message.
std::string JoinLines(const std::vector<std::string>& lines);
