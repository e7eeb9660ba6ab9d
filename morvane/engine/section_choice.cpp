#include "morvane/engine/section_choice.h"

#include "common/numtext.h"
#include "morvane/engine/engine.h"
#include "morvane/engine/input_fields.h"

#include <cmath>
#include <algorithm>
#include <array>
#include <deque>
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

// The run's prompts answered from a fixed list; boxes kept so that a stop can be told.
struct SelectionHost : Host {
    std::deque<std::string> answers;
    bool repeatLast = false;
    bool ranOut = false;
    std::string stopMessage;
    void message(const std::string& text, const std::string& title, bool) override {
        if (title == kStoppedTitle || title == kIncompleteTitle) stopMessage = text;
    }
    std::optional<std::string> prompt(const std::string&, const std::string&) override {
        if (answers.empty()) {
            ranOut = true;
            return std::nullopt;
        }
        std::string a = answers.front();
        if (!repeatLast || answers.size() > 1) answers.pop_front();
        return a;
    }
    void setLabout(const std::string&) override {}
};

}  // namespace

std::vector<std::string> sectionTableCandidates(const std::string& programDir) {
    namespace fs = std::filesystem;
    const fs::path dir(programDir);
    return {(dir / kSectionTableName).string(),
            (dir.parent_path() / kSectionTableShareDir / kSectionTableName).lexically_normal().string()};
}

SectionTableOutcome parseSectionTable(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    static const std::array<const char*, 4> kControls{"text4", "text5", "text6", "text7"};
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
        std::array<std::string*, 4> dims{&s.h, &s.b, &s.a, &s.t};
        for (std::size_t i = 0; i < 4; ++i) {
            const InputField& field = *findInputField(kControls[i]);
            const EnterVerdict v = enterCheck(field, f[i + 1]);
            if (!v.accepted)
                return {std::nullopt, lineMessage(lineNo, std::string(field.label) + "=\"" + std::string(f[i + 1]) +
                                                              "\": " + v.message)};
            *dims[i] = std::string(f[i + 1]);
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

SelectionCells selectionCells(const SelectionRow& row) {
    SelectionCells c;
    c.kgPerMetre = row.kgPerMetre ? common::fixedText(*row.kgPerMetre, 2) : "-";
    c.utilisation = row.ran && row.governing && std::isfinite(row.governing->utilisation)
                        ? common::fixedText(row.governing->utilisation, 3)
                        : "-";
    c.verdict = !row.ran ? "计算停止" : row.passes() ? "通过" : "不通过";
    if (!row.ran) {
        c.governing = row.stop;
    } else if (row.governing) {
        c.governing = row.governing->name;
        if (row.governing->combination > 0) c.governing += "(组合" + common::toText(row.governing->combination) + ")";
    }
    return c;
}

Selection selectSection(const FormInputs& form, const std::vector<SectionSize>& sizes,
                        const std::vector<std::string>& webRatios, bool repeatLast) {
    Selection sel;
    for (const SectionSize& size : sizes) {
        FormInputs f = form;
        f.text4 = size.h;
        f.text5 = size.b;
        f.text6 = size.a;
        f.text7 = size.t;
        DesignInput record;
        SelectionHost host;
        host.answers.assign(webRatios.begin(), webRatios.end());
        host.repeatLast = repeatLast;
        DesignEngine engine(record, f, host);
        const RunResult result = engine.run();

        SelectionRow row;
        row.size = size;
        row.checks = engine.checks();
        if (row.checks.gross) row.kgPerMetre = kilogramsPerMetre(row.checks.gross->area);
        if (host.ranOut) {
            row.stop = "设计计算提问腹板有效宽厚比的次数多于 --web-ratio 给出的数值 "
                       "(the run asks for the web effective ratio more often than answers are given)";
        } else if (result != RunResult::report) {
            row.stop = host.stopMessage;
        } else {
            row.ran = true;
        }
        if (row.ran)
            if (const DesignCheck* g = row.checks.governing()) row.governing = *g;
        sel.rows.push_back(std::move(row));
    }
    std::stable_sort(sel.rows.begin(), sel.rows.end(), [](const SelectionRow& x, const SelectionRow& y) {
        if (x.kgPerMetre && y.kgPerMetre) return *x.kgPerMetre < *y.kgPerMetre;
        return x.kgPerMetre.has_value() && !y.kgPerMetre.has_value();
    });
    for (std::size_t i = 0; i < sel.rows.size(); ++i) {
        if (sel.rows[i].passes()) {
            sel.lightest = static_cast<int>(i);
            break;
        }
    }
    return sel;
}

}  // namespace morvane
