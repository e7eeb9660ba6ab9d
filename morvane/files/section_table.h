// The section table: lipped-channel sizes in a CSV file, shipped with the programs or a
// supplier's own, each size as the section fields of the window take it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// One size of the table: the section's designation and its four dimensions in mm, as the
// section's fields take them.
struct SectionSize {
    std::string designation;
    // h, b, a and t (kSectionRoles) as the table gives them, each accepted by its field's Enter check
    std::array<std::string, 4> dims;
    int line = 0;  // where it stands in the file (1-based)
};

struct SectionTableOutcome {
    std::optional<std::vector<SectionSize>> sizes;  // the whole table, or nothing
    std::string message;                            // why it was refused, naming the line
};

// The name of the table the programs ship; found beside the program (a build) or in the shared
// data folder of an installed one.
inline constexpr const char* kSectionTableName = "lipped-channels.csv";
inline constexpr const char* kSectionTableShareDir = "share/engineering-calculators/morvane";

// Where the shipped table can be, for a program in `programDir`, in the order to try.
std::vector<std::string> sectionTableCandidates(const std::string& programDir);

// A CSV table in UTF-8 (a leading BOM is allowed) or GBK, with the usual quoting: lines starting
// with '#' and blank lines are comments; the first other line is the header "designation,h,b,a,t"; each further line one
// size. A row without five fields, with an empty designation, or with a dimension its field's
// Enter check refuses makes the whole table refused, with a message naming the line.
SectionTableOutcome parseSectionTable(std::string_view text);
SectionTableOutcome readSectionTable(const std::string& path);

}  // namespace morvane
