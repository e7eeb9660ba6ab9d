// morvane-report --pdf: the report written as the PDF document the result window saves and
// prints, section drawing included, without a display. The writing is a program of its own,
// morvane-report-pdf, built with Qt; morvane-report starts it only for --pdf, so that it loads no
// GUI library for the text it writes otherwise.
#pragma once

#include <string>
#include <vector>

namespace morvane {
struct FormInputs;
}

namespace morvane::tools {

// The program that writes the PDF: beside this one (a build folder), else in the helper folder
// of an install (libexec/engineering-calculators beside bin). Empty when there is none (a build
// without Qt, or a morvane-report copied away from it).
std::string pdfWriterPath();

// Every place pdfWriterPath looks at, in order (none when this program cannot find itself).
std::vector<std::string> pdfWriterPlaces();

// True where morvane-report-pdf is there to be started.
inline bool pdfAvailable() { return !pdfWriterPath().empty(); }

// Where it is not: says so on standard error, naming the program and every place looked at with
// what stands there, and returns the exit status, 2.
int pdfWriterMissing();

// Starts morvane-report-pdf with `path` as its one argument (no shell in between), hands it
// `report` (UTF-8, CR LF lines) and the design texts it needs from `form`: the section sizes for
// the drawing and the project's name and code for the book's title and properties. Its messages go to standard error as it
// writes them. Returns the status to exit with: the writer's own, 0 when the file is written.
int writePdfReport(const std::string& path, const std::string& report, const FormInputs& form);

}  // namespace morvane::tools
