#pragma once

#include <string>

namespace report {

class ClassResults;

// The class's results as CSV (RFC 4180: commas, double quotes around a field that needs them, CRLF at
// each line's end), for a spreadsheet.
class CsvReport {
  public:
    // One row per minigame played, oldest first.
    static std::string Results(const ClassResults& results);
    // One row per trainee, as the class table shows them.
    static std::string Trainees(const ClassResults& results);
};

}  // namespace report
