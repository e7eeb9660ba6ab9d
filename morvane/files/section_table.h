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
    // The mass per metre the table lists (its source's figure, kg/m), when it gives one.
    std::optional<double> listedKgPerMetre;
    std::string table;  // the table it comes from, by its file name
    int line = 0;       // where it stands in the file (1-based)
};

struct SectionTableOutcome {
    std::optional<std::vector<SectionSize>> sizes;  // the whole table, or nothing
    std::string message;                            // why it was refused, naming the line
    std::vector<std::size_t> counts;                // how many sizes each table read gave, in order
    // A table that is read but looks wrong: a size that stands in it twice, by its dimensions or by
    // its designation, each naming both lines.
    std::vector<std::string> warnings;
};

// The largest mass per metre a table may list. No lipped channel the window accepts comes near it
// (h ≤ 400, b ≤ 150, a ≤ 100 and t below b/6 weigh under 180 kg/m); a larger figure is a slip of
// the unit or the decimal point, and printed to two decimals it could run to hundreds of digits.
inline constexpr double kMaxListedKgPerMetre = 1000;

// The tables the programs ship, in the order they are offered; each found beside the program (a
// build) or in the shared data folder of an installed one.
inline constexpr std::array<const char*, 1> kShippedSectionTables{"lipped-channels.csv"};
inline constexpr const char* kSectionTableShareDir = "share/engineering-calculators/morvane";

// Where a shipped table `name` can be, for a program in `programDir`, in the order to try.
std::vector<std::string> sectionTableCandidates(const std::string& programDir, const std::string& name);
// The shipped tables found for a program in `programDir`, in the order of kShippedSectionTables;
// one found nowhere is left out.
std::vector<std::string> shippedSectionTables(const std::string& programDir);

// A CSV table in UTF-8 (a leading BOM is allowed) or GBK, with the usual quoting: lines starting
// with '#' and blank lines are comments; the first other line is the header
// "designation,h,b,a,t", optionally followed by ",listed_kg_per_m"; each further line one size.
// The whole table is refused, with a message naming the line, for a row without as many fields
// as the header, with an empty designation, with a NUL byte in a cell, with a dimension its
// field's Enter check refuses, for a section that cannot exist (t ≥ b/2, t ≥ a, a ≥ h/2, or no
// flat width left to a plate between corners of inner radius 2t), or for a listed mass that is
// not a positive number of at most kMaxListedKgPerMetre. `table` names the table in each size.
// A size that repeats one before it is kept, and warned of.
SectionTableOutcome parseSectionTable(std::string_view text, const std::string& table = {});
SectionTableOutcome readSectionTable(const std::string& path);
// Several tables as one list, each size naming its table; the first refused table refuses all.
SectionTableOutcome readSectionTables(const std::vector<std::string>& paths);

// Why a lipped channel of these sizes (mm) cannot exist as the section properties model it, or
// empty when it can.
std::string impossibleSection(double h, double b, double a, double t);

}  // namespace morvane
