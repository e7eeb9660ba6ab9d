// What morvane-report hands to morvane-report-pdf on its standard input: the report and the
// texts the printed document takes from the design (the project's name and code for its title
// and properties, the section sizes for the drawing). Length-prefixed, so that any bytes a design holds get through.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::tools {

struct PdfRequest {
    std::string projectName;             // text1
    std::array<std::string, 4> section;  // text4..text7: h, b, a, t
    std::string report;                  // UTF-8, CR LF lines
    std::string projectCode;             // text2

    bool operator==(const PdfRequest&) const = default;
};

std::string encodePdfRequest(const PdfRequest& request);
// Empty when the bytes are not one whole request.
std::optional<PdfRequest> decodePdfRequest(std::string_view bytes);

}  // namespace morvane::tools
