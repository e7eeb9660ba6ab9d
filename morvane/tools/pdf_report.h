// morvane-report --pdf: the report written as the PDF document the result window saves and
// prints, section drawing included, without a display.
#pragma once

#include <string>

namespace morvane {
struct FormInputs;
}

namespace morvane::tools {

// True where this build can write PDF files (it was built with Qt).
bool pdfAvailable();

// Writes `report` (UTF-8, CR LF lines) to `path` as a PDF, after the dimensioned drawing of the
// section in `form`; the footer carries the result window's caption for the
// project. Empty on success, else why it failed.
std::string writePdfReport(const std::string& path, const std::string& report, const FormInputs& form);

}  // namespace morvane::tools
