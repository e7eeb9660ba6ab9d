// What the calculation book says of itself wherever it becomes pages (the result window's PDF
// and printout, morvane-report --pdf): one title for the running footer and the document's
// Title, and the properties a PDF file carries. The book is named after its project, never after
// a file it was once saved as.
#pragma once

#include <string>
#include <string_view>

namespace morvane::documents {

inline constexpr const char* kBookName = "檩条计算书";
inline constexpr const char* kBookTitleSeparator = " — ";

struct BookProperties {
    std::string title;        // "檩条计算书 — <工程名称>"; "檩条计算书" alone for a project without a name
    std::string projectName;  // text1 less its "****" placeholder, on one line
    std::string projectCode;  // text2, on one line
    std::string creator;      // the program and its version: "Morvane 1.0.0"

    bool operator==(const BookProperties&) const = default;
};

// The book of the project named `projectName` (text1) with the code `projectCode` (text2).
BookProperties bookProperties(std::string_view projectName, std::string_view projectCode);

// The properties as a PDF file's XMP metadata packet (UTF-8): title, description, subject,
// keywords and creator tool, so that the project name and code show among the document's
// properties, not only its title.
std::string xmpPacket(const BookProperties& book);

}  // namespace morvane::documents
