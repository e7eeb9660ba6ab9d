// A whole design run from fuzzed input texts, list choices, options and prompt answers. Every run
// ends in a complete report (the closing banner and end rule last, every line ended by CR LF,
// no number that cannot be shown, failed verdicts closed by their run of "*"), or in the one
// clear box of an incomplete input or a stopped run with nothing handed over.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "common/numtext.h"
#include "morvane/core/run_design.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/scripted_host.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace morvane;

using Box = ScriptedHost::Box;

// Values a field may meet: ordinary, boundary and absurd.
const char* const kValues[] = {"0",   "-1",    "1",     "0.5",   "2.5",  "250",   "1e300", "-1e300", "1e-300",
                               "abc", "",      " ",     "7.2",   "75",   "20",    "1e38",  "3.5e38", "-0",
                               "1,5", "&HFFFF", "1e400", "0.001", "1000", "-250",  "12abc", "1.5",   "0.12"};

std::string field(fuzz::Input& in, const std::string& usual) {
    switch (in.pick(4)) {
        case 0: return usual;
        case 1: return kValues[in.pick(sizeof kValues / sizeof *kValues)];
        case 2: return in.counted();
        default: {  // the usual value scaled, as a user's realistic change
            double v = common::leadingNumber(usual) * (in.byte() / 32.0) * (in.byte() % 2 ? 1 : -1);
            return common::toText(v);
        }
    }
}

// Project texts: what a user types, without line breaks.
std::string projectText(fuzz::Input& in) {
    std::string s = in.counted();
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return s;
}

std::vector<std::string> linesOf(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find("\r\n", start);
        FUZZ_CHECK(end != std::string::npos);  // every line ends with CR LF
        lines.push_back(report.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

void checkReport(const FormInputs& form, const std::string& report) {
    FUZZ_CHECK(!report.empty());
    std::vector<std::string> lines = linesOf(report);
    FUZZ_CHECK(lines.size() > 20);
    // What the user typed is printed as typed; the rest holds only numbers that can be shown.
    bool userTextsClean = true;
    for (FieldRole role : {FieldRole::projectName, FieldRole::projectCode, FieldRole::designTime}) {
        const std::string* t = &form.text(role);
        userTextsClean = userTextsClean && !fuzz::showsNonNumber(*t) && t->find(common::kOutOfRange) == std::string::npos;
    }
    if (userTextsClean) {
        FUZZ_CHECK(!fuzz::showsNonNumber(report));
        FUZZ_CHECK(report.find(common::kOutOfRange) == std::string::npos);
    }
    FUZZ_CHECK(lines.front() == form.text(FieldRole::projectName));
    FUZZ_CHECK(lines[lines.size() - 2] ==
               std::string(21, ' ') + "〖Morvane  V2002.09.01   Date：" + form.text(FieldRole::designTime) + "〗");
    FUZZ_CHECK(lines.back() == std::string(6, ' ') + std::string(39, '_') + "【End】" + std::string(40, '_'));
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find('\r') == std::string::npos && line.find('\n') == std::string::npos);
        bool userLine = &line == &lines.front() || &line == &lines[1] || &line == &lines[lines.size() - 2];
        if (userLine) continue;  // the project lines and the banner carry what the user typed
        // Under every code a failed verdict (and a conclusion naming failed checks) says "不满足"
        // and ends in a run of "*" in brackets; nothing else does.
        const bool failed = line.find("不满足") != std::string::npos;
        const std::size_t mark = line.rfind("(*");
        const bool marked = mark != std::string::npos && line.back() == ')' &&
                            line.find_first_not_of('*', mark + 1) == line.size() - 1;
        FUZZ_CHECK(failed == marked);
    }
}

RunOutcome runOnce(const FormInputs& form, const ScriptedHost& script, ScriptedHost& host, DesignRecord& record) {
    host = script;
    record.filestring = "before";
    return runDesign(record, form, host);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    ScriptedHost script;
    const FormInputs usual = FormInputs::defaults("02-07-30 20:08:07");
    FormInputs f = usual;
    for (const InputField& input : kInputFields)
        f.text(input) = input.numeric() ? field(in, usual.text(input)) : projectText(in);
    f.Combo1 = static_cast<int>(in.pick(3)) - 1;
    f.Combo2 = static_cast<int>(in.pick(4)) - 1;
    f.Combo3 = static_cast<int>(in.pick(4)) - 1;
    std::uint8_t options = in.byte();
    // The first bit as it was when there were two codes; the third bit takes the second to the third.
    f.code = kDesignCodes[options & 1 ? 0 : options & 4 ? 2 : 1].code;
    f.Check1 = options & 2;
    while (!in.empty() && script.answers.size() < 8) {
        switch (in.pick(3)) {
            case 0: script.answers.push_back(std::nullopt); break;
            case 1: script.answers.push_back(kValues[in.pick(sizeof kValues / sizeof *kValues)]); break;
            default: script.answers.push_back(in.counted()); break;
        }
    }

    ScriptedHost host;
    DesignRecord record;
    const RunOutcome outcome = runOnce(f, script, host, record);
    FUZZ_CHECK(!fuzz::showsNonNumber(host.labout));
    // A run asks a bounded number of questions, and only with numbers that can be shown.
    FUZZ_CHECK(host.prompts.size() < 1000);
    for (const ScriptedHost::Prompt& p : host.prompts)
        FUZZ_CHECK(!fuzz::showsNonNumber(p.text) && p.text.find(common::kOutOfRange) == std::string::npos);
    // The run shows no box for how it ends: the caller shows the outcome.
    for (const Box& b : host.boxes) FUZZ_CHECK(b.title != kStoppedTitle && b.title != kIncompleteTitle);
    switch (outcome.stop) {
        case StopReason::none:
            checkReport(f, record.filestring);
            FUZZ_CHECK(outcome.report == record.filestring);
            break;
        case StopReason::incompleteInputs:
            FUZZ_CHECK(host.boxes.empty() && !outcome.message.empty() && record.errstr.empty());
            FUZZ_CHECK(record.filestring == "before");
            FUZZ_CHECK(f.Combo1 < 0 || f.Combo2 < 0 || f.Combo3 < 0);
            break;
        case StopReason::outsideCode:
        case StopReason::inputsOutOfRange:
        case StopReason::arithmetic:
            FUZZ_CHECK(!outcome.message.empty() && !fuzz::showsNonNumber(outcome.message));
            FUZZ_CHECK(record.filestring == "before" && outcome.report.empty());
            break;
        default: FUZZ_CHECK(false);  // a script out of answers cancels: every prompt is answered
    }
    for (const Box& b : host.boxes) FUZZ_CHECK(!fuzz::showsNonNumber(b.text));

    // The same inputs on a fresh record give the same run: nothing depends on memory left over.
    ScriptedHost again;
    DesignRecord record2;
    const RunOutcome second = runOnce(f, script, again, record2);
    FUZZ_CHECK(second.stop == outcome.stop && second.message == outcome.message);
    FUZZ_CHECK(record2.filestring == record.filestring && again.labout == host.labout);
    FUZZ_CHECK(again.boxes.size() == host.boxes.size());
    return 0;
}
