#include "morvane/files/section_table.h"

#include "morvane/core/section_shape.h"

#include "common/csv.h"
#include "common/numtext.h"
#include "morvane/core/input_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace morvane {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

SectionTableOutcome refused(std::string message) {
    SectionTableOutcome o;
    o.message = std::move(message);
    return o;
}

std::string lineMessage(int line, const std::string& what) {
    return "截面表第" + common::toText(line) + "行: " + what + " (section table line " + common::toText(line) + ")";
}

constexpr std::array<std::string_view, 6> kColumns{"designation", "h", "b", "a", "t", "listed_kg_per_m"};

}  // namespace

std::vector<std::string> sectionTableCandidates(const std::string& programDir, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path dir(programDir);
    return {(dir / name).string(), (dir.parent_path() / kSectionTableShareDir / name).lexically_normal().string()};
}

std::vector<std::string> shippedSectionTables(const std::string& programDir) {
    std::vector<std::string> found;
    for (const char* name : kShippedSectionTables) {
        for (const std::string& candidate : sectionTableCandidates(programDir, name)) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) {
                found.push_back(candidate);
                break;
            }
        }
    }
    return found;
}

std::string impossibleSection(double h, double b, double a, double t) {
    const auto label = [](FieldRole role) { return std::string(kInputFields[fieldIndex(role)].label); };
    const std::string H = label(FieldRole::h), B = label(FieldRole::b), A = label(FieldRole::a), T = label(FieldRole::t);
    switch (shapeFault(h, b, a, t)) {
    case ShapeFault::none: return {};
    case ShapeFault::thickerThanHalfFlange: return T + "不小于" + B + "的一半，截面不能成立 (t >= b/2)";
    case ShapeFault::thickerThanLip: return T + "不小于" + A + "，截面不能成立 (t >= a)";
    case ShapeFault::lipsMeet: return A + "不小于" + H + "的一半，截面不能成立 (a >= h/2)";
    case ShapeFault::noWebFlat: return "腹板扣除两个弯角(内半径2t)后没有平直段 (web flat width h-6t <= 0)";
    case ShapeFault::noFlangeFlat: return "翼缘扣除两个弯角(内半径2t)后没有平直段 (flange flat width b-6t <= 0)";
    case ShapeFault::noLipFlat: return "卷边扣除弯角(内半径2t)后没有平直段 (lip flat width a-3t <= 0)";
    }
    return {};
}

namespace {

// The table as the CSV reader hands it over, record by record.
SectionTableOutcome readSizes(std::istream& in, const std::string& table) {
    common::CsvReader reader(in, {.comments = true});
    std::vector<SectionSize> sizes;
    std::size_t columns = 0;  // of the header, once read
    common::CsvRecord record;
    while (reader.next(record)) {
        std::vector<std::string_view> f;
        for (const std::string& cell : record.cells) f.push_back(trimmed(cell));
        if (f.size() == 1 && f[0].empty()) continue;  // a blank line
        const int lineNo = record.line;
        // A NUL is no character of a name or a number; the reader passes it on as UTF-8 allows.
        for (const std::string& cell : record.cells)
            if (cell.find('\0') != std::string::npos)
                return refused(lineMessage(lineNo, "含有空字符(NUL) (a NUL byte in a cell)"));
        if (columns == 0) {
            const bool header = (f.size() == 5 || f.size() == 6) &&
                                std::equal(f.begin(), f.end(), kColumns.begin());
            if (!header)
                return refused(lineMessage(lineNo, "表头应为 designation,h,b,a,t 或 designation,h,b,a,t,listed_kg_per_m "
                                                          "(header must be designation,h,b,a,t[,listed_kg_per_m])"));
            columns = f.size();
            continue;
        }
        if (f.size() != columns) {
            const std::string want = common::toText(static_cast<int>(columns));
            const std::string got = common::toText(static_cast<int>(f.size()));
            return refused(lineMessage(lineNo, "应有" + want + "列，实有" + got + "列 (" + want + " fields expected, " +
                                                          got + " found)"));
        }
        if (f[0].empty()) return refused(lineMessage(lineNo, "缺少截面名称 (no designation)"));
        SectionSize size;
        size.designation = std::string(f[0]);
        size.table = table;
        size.line = lineNo;
        std::array<double, 4> mm{};
        for (std::size_t i = 0; i < 4; ++i) {
            const InputField& field = kInputFields[kSectionFields[i]];
            const EnterVerdict v = enterCheck(field, f[i + 1]);
            if (!v.accepted)
                return refused(lineMessage(lineNo, std::string(field.label) + "=\"" + std::string(f[i + 1]) +
                                                              "\": " + v.message));
            size.dims[i] = std::string(f[i + 1]);
            mm[i] = common::readFieldNumber(size.dims[i]).value;
        }
        if (const std::string why = impossibleSection(mm[0], mm[1], mm[2], mm[3]); !why.empty())
            return refused(lineMessage(lineNo, why));
        if (columns == 6 && !f[5].empty()) {
            const auto listed = common::readFieldNumber(f[5]);
            if (!listed.ok() || !(listed.value > 0) || !(listed.value <= kMaxListedKgPerMetre)) {
                const std::string most = common::toText(kMaxListedKgPerMetre);
                return refused(lineMessage(lineNo, "listed_kg_per_m=\"" + std::string(f[5]) + "\": 每米质量应为正数且不大于" +
                                                              most + "kg/m (the listed mass must be a positive number of at most " +
                                                              most + " kg/m)"));
            }
            size.listedKgPerMetre = listed.value;
        }
        sizes.push_back(std::move(size));
    }
    if (reader.problem() != common::CsvReader::Problem::none)
        return refused(lineMessage(reader.problemLine(), reader.problemText()));
    if (sizes.empty()) return refused("截面表中没有截面 (the section table holds no section)");
    SectionTableOutcome o;
    o.sizes = std::move(sizes);
    return o;
}

// Where a size stands, as a warning names it: its table only where the sizes come from several.
std::string placeOf(const SectionSize& size, bool withTable, bool english = false) {
    const std::string table = withTable && !size.table.empty() ? size.table + " " : std::string();
    const std::string line = common::toText(size.line);
    return english ? table + "line " + line : (table.empty() ? "" : " " + table) + "第" + line + "行";
}

// A size listed twice ranks twice and makes a person wonder which one the table meant; the
// table is still usable, so it is said, not refused. Sizes are the same when their dimensions
// read as the same numbers ("2.0" and "2"), whatever their designations.
void warnOfDuplicates(SectionTableOutcome& o) {
    o.warnings.clear();
    if (!o.sizes) return;
    const std::vector<SectionSize>& sizes = *o.sizes;
    const bool withTable = o.counts.size() > 1;
    std::map<std::array<double, 4>, std::size_t> bySize;
    std::map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::array<double, 4> mm{};
        for (std::size_t d = 0; d < 4; ++d) mm[d] = common::readFieldNumber(sizes[i].dims[d]).value;
        const auto [sized, newSize] = bySize.emplace(mm, i);
        const auto [named, newName] = byName.emplace(sizes[i].designation, i);
        if (newSize && newName) continue;
        const SectionSize& earlier = sizes[newSize ? named->second : sized->second];
        const std::string first = placeOf(earlier, withTable);
        o.warnings.push_back("截面表" + placeOf(sizes[i], withTable) + " " + sizes[i].designation + ": " +
                             (!newSize ? "与" + first + "的尺寸相同 (the same size as " : "与" + first + "的名称相同 (the same designation as ") +
                             placeOf(earlier, withTable, true) + ")");
    }
}

}  // namespace

SectionTableOutcome parseSectionTable(std::string_view text, const std::string& table) {
    std::istringstream in{std::string(text)};
    SectionTableOutcome o = readSizes(in, table);
    if (o.sizes) o.counts = {o.sizes->size()};
    warnOfDuplicates(o);
    return o;
}

SectionTableOutcome readSectionTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path))
        return refused("无法读取截面表 (cannot read the section table) " + path);
    SectionTableOutcome o = readSizes(in, std::filesystem::path(path).filename().string());
    if (!o.sizes) o.message = path + ": " + o.message;
    if (o.sizes) o.counts = {o.sizes->size()};
    warnOfDuplicates(o);
    return o;
}

SectionTableOutcome readSectionTables(const std::vector<std::string>& paths) {
    std::vector<SectionSize> all;
    std::vector<std::size_t> counts;
    for (const std::string& path : paths) {
        SectionTableOutcome o = readSectionTable(path);
        if (!o.sizes) return o;
        counts.push_back(o.sizes->size());
        for (SectionSize& s : *o.sizes) all.push_back(std::move(s));
    }
    if (all.empty()) return refused("截面表中没有截面 (the section table holds no section)");
    // A size may repeat one of another table as well.
    SectionTableOutcome o;
    o.sizes = std::move(all);
    o.counts = std::move(counts);
    warnOfDuplicates(o);
    return o;
}

}  // namespace morvane
