#include "morvane/files/section_table.h"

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

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        out.push_back(trimmed(line.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                  : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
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

SectionTableOutcome parseSectionTable(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<SectionSize> sizes;
    bool headerSeen = false;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (raw.empty() || raw.front() == '#') continue;
        const std::vector<std::string_view> f = splitFields(raw);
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
        SectionSize s;
        s.designation = std::string(f[0]);
        s.line = lineNo;
        for (std::size_t i = 0; i < 4; ++i) {
            const InputField& field = kInputFields[kSectionFields[i]];
            const EnterVerdict v = enterCheck(field, f[i + 1]);
            if (!v.accepted)
                return {std::nullopt, lineMessage(lineNo, std::string(field.label) + "=\"" + std::string(f[i + 1]) +
                                                              "\": " + v.message)};
            s.dims[i] = std::string(f[i + 1]);
        }
        sizes.push_back(std::move(s));
    }
    if (sizes.empty()) return {std::nullopt, "截面表中没有截面 (the section table holds no section)"};
    return {std::move(sizes), {}};
}

SectionTableOutcome readSectionTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "无法读取截面表 (cannot read the section table) " + path};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return {std::nullopt, "无法读取截面表 (cannot read the section table) " + path};
    SectionTableOutcome o = parseSectionTable(bytes.str());
    if (!o.sizes) o.message = path + ": " + o.message;
    return o;
}

}  // namespace morvane
