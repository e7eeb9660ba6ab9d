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
                return {std::nullopt, lineMessage(lineNo, "含有空字符(NUL) (a NUL byte in a cell)")};
        if (columns == 0) {
            const bool header = (f.size() == 5 || f.size() == 6) &&
                                std::equal(f.begin(), f.end(), kColumns.begin());
            if (!header)
                return {std::nullopt, lineMessage(lineNo, "表头应为 designation,h,b,a,t 或 designation,h,b,a,t,listed_kg_per_m "
                                                          "(header must be designation,h,b,a,t[,listed_kg_per_m])")};
            columns = f.size();
            continue;
        }
        if (f.size() != columns) {
            const std::string want = common::toText(static_cast<int>(columns));
            const std::string got = common::toText(static_cast<int>(f.size()));
            return {std::nullopt, lineMessage(lineNo, "应有" + want + "列，实有" + got + "列 (" + want + " fields expected, " +
                                                          got + " found)")};
        }
        if (f[0].empty()) return {std::nullopt, lineMessage(lineNo, "缺少截面名称 (no designation)")};
        SectionSize size;
        size.designation = std::string(f[0]);
        size.table = table;
        size.line = lineNo;
        std::array<double, 4> mm{};
        for (std::size_t i = 0; i < 4; ++i) {
            const InputField& field = kInputFields[kSectionFields[i]];
            const EnterVerdict v = enterCheck(field, f[i + 1]);
            if (!v.accepted)
                return {std::nullopt, lineMessage(lineNo, std::string(field.label) + "=\"" + std::string(f[i + 1]) +
                                                              "\": " + v.message)};
            size.dims[i] = std::string(f[i + 1]);
            mm[i] = common::readFieldNumber(size.dims[i]).value;
        }
        if (const std::string why = impossibleSection(mm[0], mm[1], mm[2], mm[3]); !why.empty())
            return {std::nullopt, lineMessage(lineNo, why)};
        if (columns == 6 && !f[5].empty()) {
            const auto listed = common::readFieldNumber(f[5]);
            if (!listed.ok() || !(listed.value > 0) || !std::isfinite(listed.value))
                return {std::nullopt, lineMessage(lineNo, "listed_kg_per_m=\"" + std::string(f[5]) +
                                                              "\": 每米质量应为正数 (the listed mass must be a positive number)")};
            size.listedKgPerMetre = listed.value;
        }
        sizes.push_back(std::move(size));
    }
    if (reader.problem() != common::CsvReader::Problem::none)
        return {std::nullopt, lineMessage(reader.problemLine(), reader.problemText())};
    if (sizes.empty()) return {std::nullopt, "截面表中没有截面 (the section table holds no section)"};
    return {std::move(sizes), {}};
}

}  // namespace

SectionTableOutcome parseSectionTable(std::string_view text, const std::string& table) {
    std::istringstream in{std::string(text)};
    return readSizes(in, table);
}

SectionTableOutcome readSectionTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path))
        return {std::nullopt, "无法读取截面表 (cannot read the section table) " + path};
    SectionTableOutcome o = readSizes(in, std::filesystem::path(path).filename().string());
    if (!o.sizes) o.message = path + ": " + o.message;
    return o;
}

SectionTableOutcome readSectionTables(const std::vector<std::string>& paths) {
    std::vector<SectionSize> all;
    for (const std::string& path : paths) {
        SectionTableOutcome o = readSectionTable(path);
        if (!o.sizes) return o;
        for (SectionSize& s : *o.sizes) all.push_back(std::move(s));
    }
    if (all.empty()) return {std::nullopt, "截面表中没有截面 (the section table holds no section)"};
    return {std::move(all), {}};
}

}  // namespace morvane
