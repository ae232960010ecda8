// Every field of the data and option records of two projects, compared one
// by one: what a saved and reopened project must give back.
#pragma once

#include <string>
#include <vector>

#include "app/common/classobject.h"

// One line per field that differs, "record.field: a | b"; empty when the
// records hold the same values. A figure that is no number never equals.
std::vector<std::string> RecordDifferences(const CDataClassObject& dataA, const COptionClassObject& optionA,
                                           const CDataClassObject& dataB, const COptionClassObject& optionB);

// The lines joined for a test's failure message.
std::string JoinLines(const std::vector<std::string>& lines);
