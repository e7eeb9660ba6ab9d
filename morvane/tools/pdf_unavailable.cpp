// morvane-report built without Qt: no PDF output.
#include "morvane/tools/pdf_report.h"

namespace morvane::tools {

bool pdfAvailable() { return false; }

std::string writePdfReport(const std::string&, const std::string&, const FormInputs&) {
    return "此版本不能输出PDF (this build cannot write PDF files)";
}

}  // namespace morvane::tools
