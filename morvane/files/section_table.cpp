#include "morvane/files/section_table.h"

#include "common/csv.h"
#include "common/numtext.h"
#include "morvane/engine/input_fields.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace morvane {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string lineMessage(int line, const std::string& what) {
    return "截面表第" + common::toText(line) + "行: " + what + " (section table line " + common::toText(line) + ")";
}

}  // namespace

std::vector<std::string> sectionTableCandidates(const std::string& programDir) {
    namespace fs = std::filesystem;
    const fs::path dir(programDir);
    return {(dir / kSectionTableName).string(),
            (dir.parent_path() / kSectionTableShareDir / kSectionTableName).lexically_normal().string()};
}

namespace {

// The table as the CSV reader hands it over, record by record.
SectionTableOutcome readSizes(std::istream& in) {
    common::CsvReader reader(in, {.comments = true});
    std::vector<SectionSize> sizes;
    bool headerSeen = false;
    common::CsvRecord record;
    while (reader.next(record)) {
        std::vector<std::string_view> f;
        for (const std::string& cell : record.cells) f.push_back(trimmed(cell));
        if (f.size() == 1 && f[0].empty()) continue;  // a blank line
        const int lineNo = record.line;
        if (!headerSeen) {
            if (f.size() != 5 || f[0] != "designation" || f[1] != "h" || f[2] != "b" || f[3] != "a" || f[4] != "t")
                return {std::nullopt, lineMessage(lineNo, "表头应为 designation,h,b,a,t (header must be designation,h,b,a,t)")};
            headerSeen = true;
            continue;
        }
        if (f.size() != 5)
            return {std::nullopt, lineMessage(lineNo, "应有5列，实有" + common::toText(static_cast<int>(f.size())) +
                                                          "列 (5 fields expected, " + common::toText(static_cast<int>(f.size())) + " found)")};
        if (f[0].empty()) return {std::nullopt, lineMessage(lineNo, "缺少截面名称 (no designation)")};
        SectionSize size;
        size.designation = std::string(f[0]);
        size.line = lineNo;
        for (std::size_t i = 0; i < 4; ++i) {
            const InputField& field = kInputFields[kSectionFields[i]];
            const EnterVerdict v = enterCheck(field, f[i + 1]);
            if (!v.accepted)
                return {std::nullopt, lineMessage(lineNo, std::string(field.label) + "=\"" + std::string(f[i + 1]) +
                                                              "\": " + v.message)};
            size.dims[i] = std::string(f[i + 1]);
        }
        sizes.push_back(std::move(size));
    }
    if (reader.problem() != common::CsvReader::Problem::none)
        return {std::nullopt, lineMessage(reader.problemLine(), reader.problemText())};
    if (sizes.empty()) return {std::nullopt, "截面表中没有截面 (the section table holds no section)"};
    return {std::move(sizes), {}};
}

}  // namespace

SectionTableOutcome parseSectionTable(std::string_view text) {
    std::istringstream in{std::string(text)};
    return readSizes(in);
}

SectionTableOutcome readSectionTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path))
        return {std::nullopt, "无法读取截面表 (cannot read the section table) " + path};
    SectionTableOutcome o = readSizes(in);
    if (!o.sizes) o.message = path + ": " + o.message;
    return o;
}

}  // namespace morvane
