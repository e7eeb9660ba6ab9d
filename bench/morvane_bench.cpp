// One complete design run with the main window's defaults under each code, the same run over a
// table of sections, the selection over the shipped section tables as --select makes it, and the
// assembly of the default report's lines from their texts and numbers alone.
#include "common/numtext.h"
#include "morvane/core/run_design.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/scripted_host.h"
#include "morvane/files/section_table.h"
#include "morvane/selection/selection.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace morvane;

// The window's defaults with "Q235", "1/150" and the sag rods chosen, under a code of the table.
FormInputs benchForm(const DesignCodeRow& code, int sagRods = 0) {
    FormInputs form = FormInputs::defaults("02-07-30 20:08:07");
    form.Combo1 = 0;
    form.Combo2 = 0;
    form.Combo3 = sagRods;
    form.code = code.code;
    return form;
}

// The web prompts answered "100", a fresh record of what the run shows for each run.
ScriptedHost benchHost() { return ScriptedHost({"100"}, ScriptedHost::WhenEmpty::repeatLast); }

// One run as the window runs it, with the number of sag rods as the argument (two rods check a
// second section in every combination under some codes).
void designRun(benchmark::State& state, const DesignCodeRow& code) {
    const FormInputs form = benchForm(code, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        DesignRecord record;
        ScriptedHost host = benchHost();
        const RunOutcome out = runDesign(record, form, host);
        if (!out.gaveReport()) state.SkipWithError("the default design did not give a report");
        bytes = out.report.size();
        benchmark::DoNotOptimize(out.report.data());
    }
    state.counters["report_bytes"] = static_cast<double>(bytes);
}

// Picking a section by trying each of a table: the window's defaults run once for each of some
// thirty lipped channels (h, b, a, t in mm), every run with its own report or stop.
struct Channel {
    const char *h, *b, *a, *t;
};
const std::vector<Channel>& channels() {
    static const std::vector<Channel> table = [] {
        struct Size {
            const char *h, *b, *a;
        };
        const Size sizes[] = {{"120", "50", "20"}, {"140", "50", "20"}, {"160", "60", "20"}, {"180", "70", "20"},
                              {"200", "70", "20"}, {"220", "75", "20"}, {"250", "75", "20"}, {"280", "80", "20"}};
        const char* thicknesses[] = {"2.0", "2.2", "2.5", "3.0"};
        std::vector<Channel> all;
        for (const Size& s : sizes)
            for (const char* t : thicknesses) all.push_back({s.h, s.b, s.a, t});
        return all;
    }();
    return table;
}

void sectionSweep(benchmark::State& state, const DesignCodeRow& code) {
    std::vector<FormInputs> forms;
    for (const Channel& c : channels()) {
        FormInputs form = benchForm(code);
        form.text(FieldRole::h) = c.h;
        form.text(FieldRole::b) = c.b;
        form.text(FieldRole::a) = c.a;
        form.text(FieldRole::t) = c.t;
        forms.push_back(std::move(form));
    }
    int reports = 0;
    for (auto _ : state) {
        reports = 0;
        for (const FormInputs& form : forms) {
            DesignRecord record;
            ScriptedHost host = benchHost();
            reports += runDesign(record, form, host).gaveReport();
            benchmark::DoNotOptimize(record.filestring.data());
        }
    }
    if (reports == 0) state.SkipWithError("no section gave a report");
    state.counters["sections"] = static_cast<double>(forms.size());
    state.counters["reports"] = reports;
}


// --select without --sections: every shipped table read and the design run once per size, each
// table on its own and all together (the largest list). The warehouse design of the examples.
void BM_SelectShippedTables(benchmark::State& state) {
    std::vector<std::string> tables;
    for (const char* name : kShippedSectionTables) tables.push_back(std::string(MORVANE_DATA_DIR) + "/" + name);
    FormInputs form = benchForm(kDesignCodes[0], 1);
    const std::pair<FieldRole, const char*> texts[] = {{FieldRole::h, "140"}, {FieldRole::b, "50"},
                                                       {FieldRole::a, "20"},  {FieldRole::t, "2"}};
    for (const auto& [role, text] : texts) form.text(role) = text;
    std::size_t rows = 0;
    for (auto _ : state) {
        const SectionTableOutcome read = readSectionTables(tables);
        if (!read.sizes) {
            state.SkipWithError(read.message.c_str());
            return;
        }
        const Selection sel = selectSection(form, *read.sizes, {}, true);
        rows = sel.rows.size();
        benchmark::DoNotOptimize(sel.lightest);
    }
    state.counters["sections"] = static_cast<double>(rows);
}

// The text side of a report on its own: the default CECS102:98 report taken apart once into its
// lines' indentation, literal texts and numbers, then put together again each iteration by the
// same number-to-text rule and line building the checks use, without any of the arithmetic.
struct Piece {
    bool number;
    std::string text;
    double value;
};
struct Line {
    int indent;
    std::vector<Piece> pieces;
};

std::vector<Line> takeApart(const std::string& report) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find("\r\n", start);
        if (end == std::string::npos) end = report.size();
        std::string l = report.substr(start, end - start);
        start = end + 2;
        Line line{0, {}};
        while (line.indent < static_cast<int>(l.size()) && l[line.indent] == ' ') ++line.indent;
        std::size_t i = line.indent;
        std::string text;
        while (i < l.size()) {
            // A printed value follows an operator or a bracket; digits inside names and item
            // numbers ("σ7", "1.") belong to the text.
            const bool digit = l[i] >= '0' && l[i] <= '9';
            const char before = text.empty() ? ' ' : text.back();
            const bool valueStart = std::string("=*/(+-^").find(before) != std::string::npos ||
                                    (text.size() >= 3 && text.compare(text.size() - 3, 3, "＝") == 0);
            if (digit && valueStart) {
                std::size_t j = i;
                while (j < l.size() && ((l[j] >= '0' && l[j] <= '9') || l[j] == '.')) ++j;
                if (!text.empty()) line.pieces.push_back({false, text, 0});
                text.clear();
                line.pieces.push_back({true, "", std::stod(l.substr(i, j - i))});
                i = j;
            } else if (digit) {
                while (i < l.size() && l[i] >= '0' && l[i] <= '9') text += l[i++];
            } else {
                text += l[i++];
            }
        }
        if (!text.empty()) line.pieces.push_back({false, text, 0});
        lines.push_back(std::move(line));
    }
    return lines;
}

void BM_ReportTextAssembly(benchmark::State& state) {
    ScriptedHost host = benchHost();
    DesignRecord record;
    if (!runDesign(record, benchForm(kDesignCodes[0]), host).gaveReport()) {
        state.SkipWithError("the default design did not give a report");
        return;
    }
    const std::vector<Line> lines = takeApart(record.filestring);
    std::string report;
    std::size_t numbers = 0;
    for (const auto& l : lines)
        for (const auto& p : l.pieces) numbers += p.number;
    for (auto _ : state) {
        report.clear();
        for (const auto& l : lines) {
            std::string s(static_cast<std::size_t>(l.indent), ' ');
            for (const auto& p : l.pieces) s += p.number ? common::toText(p.value) : p.text;
            s += "\r\n";
            report += s;
        }
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["numbers"] = static_cast<double>(numbers);
    state.counters["report_bytes"] = static_cast<double>(report.size());
}

}  // namespace

// Every code of the table, each under its JSON name: in one run of the benchmark the codes'
// times compare directly.
[[maybe_unused]] const bool kEveryCode = [] {
    for (const DesignCodeRow& code : kDesignCodes) {
        benchmark::RegisterBenchmark((std::string("BM_DesignRun/") + code.jsonCode).c_str(), designRun, code)
            ->Unit(benchmark::kMicrosecond)
            ->Arg(0)
            ->Arg(1)
            ->Arg(2);
        benchmark::RegisterBenchmark((std::string("BM_SectionSweep/") + code.jsonCode).c_str(), sectionSweep, code)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();
BENCHMARK(BM_ReportTextAssembly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectShippedTables)->Unit(benchmark::kMillisecond);
