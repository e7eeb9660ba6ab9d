// morvane-report: runs the design stored in a ".in" file, as the main window would after
// opening it, and writes the calculation report to standard output (UTF-8, CR LF lines), or
// its checks as JSON, or runs it once per section of a table to find the lightest that passes.
// Warnings go to standard error, and with --verbose the quick-result text and what was saved: a
// run that succeeds says nothing there otherwise. Exit status 0 with a result,
// 2 with a message and no result; 1 when a selection that was to write a design found no
// passing section.
#include "common/gbk.h"
#include "common/console.h"
#include "common/json.h"
#include "common/numtext.h"
#include "common/version.h"
#include "morvane/files/design_file.h"
#include "morvane/core/run_design.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/scripted_host.h"
#include "morvane/files/section_table.h"
#include "morvane/selection/selection.h"
#include "morvane/tools/pdf_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace morvane;

// Printed on standard output for --help and on standard error after a usage error. The rules it
// states are enforced in run(), takePdfOption() and select(), so a change to an option there has
// to be made here too, in both languages.
constexpr const char* kUsage =
    "用法: morvane-report [--json] [--pdf OUT.pdf] [--web-ratio N ...] [--verbose] DESIGN.in\n"
    "      morvane-report --select [--sections FILE] [--write-in OUT.in] [--json] [--web-ratio N ...] [--verbose] DESIGN.in\n"
    "  运行设计文件中的檩条设计，把计算书(UTF-8，CR LF 换行)写到标准输出。\n"
    "  --json           输出输入数据、截面特性、每项验算及总结论(JSON)，不输出计算书。\n"
    "  --select         按截面表逐个截面计算，按每米重量排序，标出最轻的通过截面；列出设计规范、\n"
    "                   截面表及其尺寸范围、重复的截面、每类验算(强度、稳定、长细比、挠度)的利用率；\n"
    "                   表中没有通过的截面而设计本身的截面通过或在表的范围之外时，也列出它。\n"
    "  --sections FILE  使用自己的截面表(CSV: designation,h,b,a,t[,listed_kg_per_m]，单位mm，\n"
    "                   表列每米质量不大于1000)；只能给一次。\n"
    "  --write-in OUT.in  把最轻的通过截面写入设计文件 OUT.in。\n"
    "  --web-ratio N  按顺序回答GBJ18-87计算中的腹板有效宽厚比输入(每次提问一个N；--select 时\n"
    "                 提问多于给出的数值则重复最后一个)。\n"
    "  --pdf OUT.pdf  把计算书(含截面图)按打印版式写成PDF文件，不写标准输出；由 morvane-report-pdf\n"
    "                 写出，在本程序旁或 ../libexec/engineering-calculators/ 中查找，找不到时说明查找过的位置。\n"
    "  --verbose      在标准错误上写出窗口的快速显示结果(快速显示结果: ...)和 --write-in 写入的截面；\n"
    "                 不加时，标准错误上只有警告(窗口会弹出的提示)和错误。\n"
    "  --version      显示版本。\n"
    "  退出状态: 0 已输出结果(无论验算是否通过); 1 --write-in 时没有通过的截面，未写文件;\n"
    "            2 用法错误、无法读取的文件、找不到写PDF的程序或无法进行的计算(标准错误上有说明)。\n"
    "Usage: morvane-report [--json] [--pdf OUT.pdf] [--web-ratio N ...] [--verbose] DESIGN.in\n"
    "       morvane-report --select [--sections FILE] [--write-in OUT.in] [--json] [--web-ratio N ...] [--verbose] DESIGN.in\n"
    "  Runs the purlin design stored in DESIGN.in and writes the report (UTF-8, CR LF) to stdout.\n"
    "  --json           writes the inputs, section properties, every check and the verdict as JSON.\n"
    "  --pdf OUT.pdf    writes the report, with the section drawing, as a printed-layout PDF instead,\n"
    "                   through morvane-report-pdf, looked for beside this program and in\n"
    "                   ../libexec/engineering-calculators/ (a message names each place when it is missing).\n"
    "  --select         runs the design for every section of the table, sorted by kg/m, and marks\n"
    "                   the lightest section that passes; names the design code, each table with\n"
    "                   its range of sizes and any size it lists twice, and gives the utilisation of\n"
    "                   each family of checks (strength, stability, slenderness, deflection). When no\n"
    "                   section of the table passes, the design's own section is listed too where it\n"
    "                   passes or lies outside the table's range.\n"
    "  --sections FILE  uses your own section table (CSV: designation,h,b,a,t[,listed_kg_per_m], mm;\n"
    "                   a listed mass of at most 1000 kg/m); given once.\n"
    "  --write-in OUT.in  saves the design with the lightest passing section as OUT.in.\n"
    "  --web-ratio N  answers the web effective-ratio prompts of a GBJ18-87 run, in order (with\n"
    "                 --select a run that asks more often takes the last answer again).\n"
    "  --verbose      writes the window's quick-display results and the section --write-in saved to\n"
    "                 standard error; without it only warnings (the window's boxes) and errors go there.\n"
    "  --version      prints the version.\n"
    "  Exit status: 0 a result was written (whether or not the checks pass); 1 --write-in found no\n"
    "               passing section and wrote nothing; 2 a usage error, a file that cannot be read or\n"
    "               written, standard output that cannot be written, no PDF writer, or a run that\n"
    "               cannot be made (the message is on standard error).\n";

// A message on standard error. What it quotes from a file or the command line is shown, not
// obeyed by the terminal.
void say(const std::string& message) {
    // The message is an argument and not the format, so a percent sign in a file name is printed
    // as it stands.
    std::fprintf(stderr, "morvane-report: %s\n", common::escapeControls(message).c_str());
}

// The result is never 0, so callers return it directly as the exit status, and takePdfOption() can
// hand it on as a sign that parsing must stop.
int usageError(const std::string& message) {
    say(message);
    std::fputs(kUsage, stderr);
    return 2;
}

// The label separates its messages by runs of blanks; on a terminal each gets its own line.
void printLabout(const std::string& text) {
    std::string line;
    int blanks = 0;
    // Nothing is printed for an empty line, so blanks at the start of the text make no empty
    // message.
    auto flush = [&] {
        if (!line.empty()) std::fprintf(stderr, "快速显示结果: %s\n", line.c_str());
        line.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            ++blanks;
            continue;
        }
        // Blanks are only counted until the next other character decides what they were. "N = 5
        // M = 7" gives the two lines "N = 5" and "M = 7": single blanks stay inside a message,
        // three end it. Blanks at the very end of the text are dropped.
        if (blanks >= 2) flush();
        else if (blanks == 1 && !line.empty()) line += ' ';
        blanks = 0;
        line += c;
    }
    // The last message has no character after it to trigger the flush in the loop.
    flush();
}

// ---- JSON ----

using common::jsonNumber;
using common::jsonString;

std::string fieldJson(const InputField& field, const InputValues& values) {
    // The width tells which of the member's pointers to follow into the values; a new width needs
    // a case here, or its fields are written as null.
    switch (field.member.width()) {
    case FieldWidth::text: return jsonString(values.*(field.member.text));
    case FieldWidth::bits32: return jsonNumber(values.*(field.member.bits32));
    case FieldWidth::bits64: return jsonNumber(values.*(field.member.bits64));
    }
    return "null";
}

// An empty list gives "[]", and two items a and b give ["a", "b"].
std::string stringList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + jsonString(items[i]);
    return out + "]";
}

// A value a code states: an object on one line, a list of them one to a line.
std::string valueJson(const Value& v, const char* indent) {
    // Objects and lists call this function again for what they hold, so values may be nested. The
    // indent is that of the line the value starts on, and only lists use it.
    switch (v.kind) {
    case Value::Kind::null: return "null";
    // A value marked as 32 bits is narrowed to float first, so the text is made from the 32-bit
    // value.
    case Value::Kind::number: return v.bits32 ? jsonNumber(static_cast<float>(v.number)) : jsonNumber(v.number);
    case Value::Kind::text: return jsonString(v.text);
    case Value::Kind::flag: return v.flag ? "true" : "false";
    case Value::Kind::object: {
        std::string out = "{";
        // The text is longer than the opening brace once a member has been written, which is when
        // a comma is due.
        for (const NamedValue& m : v.members)
            out += std::string(out.size() > 1 ? ", " : "") + jsonString(m.name) + ": " + valueJson(m.value, indent);
        return out + "}";
    }
    case Value::Kind::list: {
        std::string out = "[";
        for (std::size_t i = 0; i < v.items.size(); ++i)
            out += std::string(i ? ",\n" : "\n") + indent + "  " + valueJson(v.items[i], indent);
        // An empty list closes on the same line as "[]"; otherwise the bracket goes on its own
        // line at the caller's indent, two blanks left of the items.
        return out + (v.items.empty() ? "]" : "\n" + std::string(indent) + "]");
    }
    }
    return "null";
}

// The named values as members of an object being written, each on a line of its own.
std::string membersJson(const NamedValues& values, const char* indent) {
    std::string out;
    // Each member brings its comma in front, so the object must already hold at least one member
    // when this text is appended. No values give an empty text, which leaves the object valid.
    for (const NamedValue& v : values) out += ",\n" + std::string(indent) + jsonString(v.name) + ": " + valueJson(v.value, indent);
    return out;
}

// `fy` and `fv` are the design strengths under every code: what its checks are judged by; what
// the code adds (the grade it designed for) follows them.
std::string inputsJson(const DesignRecord& record, const FormInputs& form, const NamedValues& added) {
    // The numbers come from the record and the list choices from the form, so both must belong to
    // the same run. run() calls this after runDesign(), with the record that run worked on.
    std::string out = "{";
    // The first field is recognised by its address and takes no comma; everything after the loop
    // can then start with one.
    for (const InputField& field : kInputFields)
        out += std::string(&field == &kInputFields[0] ? "\n" : ",\n") + "    " + jsonString(field.jsonKey) +
               ": " + fieldJson(field, record);
    auto member = [&out](const char* key, const std::string& value) { out += ",\n    " + jsonString(key) + ": " + value; };
    auto choice = [&form](const ListField& list) {
        // A negative index means that nothing is chosen in the list, and the member is written as
        // null rather than left out.
        const int k = chosen(list, form);
        return k >= 0 ? jsonString(list.shown(k)) : std::string("null");
    };
    member(kSteelList.jsonKey, choice(kSteelList));
    out += ",\n    \"fy\": " + jsonNumber(static_cast<double>(record.steelfy));
    out += ",\n    \"fv\": " + jsonNumber(record.steelfv);
    out += membersJson(added, "    ");
    member(kDeflectionList.jsonKey, choice(kDeflectionList));
    member(kSagRodList.jsonKey, jsonNumber(static_cast<double>(record.latiaonum)));
    member(kCodeJsonKey, jsonString(designCode(form.code).jsonCode));
    member(kRoofRestraint.jsonKey, form.Check1 ? "true" : "false");
    return out + "\n  }";
}

std::string checkJson(const DesignCheck& c) {
    // The keys in this first part are there for every check, with null for a combination of 0 or
    // less and for a missing value. The deflection, the note and the stated values below appear
    // only when the check has them, so a reader of the JSON must not count on them.
    std::string out = "{\"id\": " + jsonString(c.id) + ", \"name\": " + jsonString(c.name) +
                      ", \"family\": " + jsonString(familyKey(c.family)) + ", \"combination\": " +
                      (c.combination > 0 ? jsonNumber(static_cast<double>(c.combination)) : "null") +
                      ", \"value\": " + (c.value ? jsonNumber(*c.value) : "null") +
                      ", \"limit\": " + jsonNumber(c.limit) + ", \"unit\": " + jsonString(c.unit) +
                      ", \"utilisation\": " + jsonNumber(c.utilisation) + ", \"passes\": " + (c.passes ? "true" : "false");
    if (c.deflection) out += ", \"deflection\": " + jsonNumber(*c.deflection);
    if (!c.note.empty()) out += ", \"note\": " + jsonString(c.note);
    for (const NamedValue& v : c.stated) out += ", " + jsonString(v.name) + ": " + valueJson(v.value, "");
    return out + "}";
}

std::string checksJson(const RunChecks& checks, const char* indent) {
    std::string out = "[";
    for (std::size_t i = 0; i < checks.checks.size(); ++i)
        out += std::string(i ? ",\n" : "\n") + indent + "  " + checkJson(checks.checks[i]);
    // Without checks the result is "[]" on one line; otherwise the closing bracket stands at
    // `indent` and each check two blanks further in.
    return out + (checks.checks.empty() ? "]" : "\n" + std::string(indent) + "]");
}

// A run that stops, as JSON on standard output.
int stoppedJson(const std::string& message) {
    // The result is 2 whether or not the text could be written, so the stream is not looked at
    // here; main() makes its own test of the output at the end.
    const std::string out = "{\n  \"stopped\": true,\n  \"message\": " + jsonString(message) + "\n}\n";
    std::cout << out;
    return 2;
}

// False when standard output did not take it all; main() then says so.
bool writeOut(const std::string& text) { return static_cast<bool>(std::cout.write(text.data(), static_cast<std::streamsize>(text.size())).flush()); }

// ---- selection ----

std::string programDir() {
    // On Linux this link names the running executable itself, so the directory is right however
    // the program was started, through PATH or a symbolic link. With the error code nothing is
    // thrown: if the link cannot be read, the current directory stands in.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

// Whether the text was a number at all is dropped here, so this is only for dimensions already
// accepted from a table.
double dimension(const std::string& text) { return common::readFieldNumber(text).value; }

// A file name as the output shows it: its bytes when they are UTF-8, else each byte that is not
// part of a UTF-8 character as U+FFFD, so that what is written is always UTF-8.
std::string shownName(const std::string& name) {
    if (common::isValidUtf8(name)) return name;
    std::string out;
    // The loop has no step of its own, as each pass moves on by a whole character or by a single
    // byte.
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char lead = static_cast<unsigned char>(name[i]);
        // The lead byte only proposes a length, and the check below decides. A continuation byte
        // on its own, 0x80 to 0xBF, gets length 1 and fails that check.
        const std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The length is tested first, since substr() would cut a character off at the end of the
        // name without complaint.
        if (i + len <= name.size() && common::isValidUtf8(std::string_view(name).substr(i, len))) {
            out.append(name, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Moving on by one byte only lets the next byte be judged afresh. The bytes 61 D6 62
            // become "a", U+FFFD and "b": D6 proposes two bytes, the pair is not valid, and the 62
            // after it is kept.
            ++i;
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + shownName(item);
    return out;
}

// How the selection answered the web's prompts.
struct WebAnswers {
    // A reference to the caller's list, which must outlive this object; select() binds it to the
    // answers in its options.
    const std::vector<std::string>& given;
    int mostAsked = 0;  // the most prompts one run asked
};

// A name from a table or a file as the text output shows it: never a control character that the
// terminal would obey, nor a line break that would split a row (JSON escapes them by its rules).
std::string shown(const std::string& text) { return common::escapeControls(shownName(text)); }

// What the selection ran under: the code, each table with its range of sizes, and what the tables
// were warned of.
struct SelectionSource {
    // The three references point to what select() holds, so a source must not outlive that call.
    // `read` must have its sizes, as ranges() takes them without asking.
    const FormInputs& form;
    const std::vector<std::string>& tables;
    const SectionTableOutcome& read;
    // The range of sizes of each table, in the order of `tables`.
    std::vector<SizeRange> ranges() const {
        std::vector<SizeRange> out;
        // The sizes of all tables stand one after the other in a single list, and the counts cut
        // it up again. With counts 17 and 5 the second table starts at index 17. This needs the
        // list in the order it was read, so the ranges are taken from it and not from the sorted
        // rows.
        std::size_t from = 0;
        for (std::size_t count : read.counts) {
            out.push_back(sizeRange(read.sizes->data() + from, count));
            from += count;
        }
        return out;
    }
};

std::string selectionRowText(const SelectionRow& r, const char* mark, const std::string& table) {
    const SelectionCells cells = selectionCells(r);
    // The mark is three characters wide with or without the star, which keeps the designations
    // aligned. An empty `table` leaves the brackets out.
    std::string out = mark + shown(r.size.designation);
    if (!table.empty()) out += " [" + shown(table) + "]";
    out += "  " + cells.kgPerMetre;
    // Where the table lists another mass than the gross area gives, both.
    if (r.size.listedKgPerMetre && cells.listedKgPerMetre != cells.kgPerMetre) out += "(表列" + cells.listedKgPerMetre + ")";
    out += "  " + cells.utilisation;
    for (const std::string& family : cells.familyUtilisation) out += "  " + family;
    out += "  " + cells.verdict;
    // The command line names the governing check by its id too, for scripts.
    if (r.ran() && r.governing) out += "  " + r.governing->id + " " + cells.governing;
    else if (!r.ran()) out += "  " + shown(cells.governing);
    return out + "\n";
}

std::string selectionText(const Selection& sel, const std::string& design, const SelectionSource& source,
                          const WebAnswers& web) {
    std::string out = "截面选择 (section selection): " + shown(design) + "\n";
    out += "设计规范 (design code): " + codeLine(source.form) + "\n";
    // One range for each table in the same order, so the index below serves both lists.
    const std::vector<SizeRange> ranges = source.ranges();
    for (std::size_t i = 0; i < source.tables.size(); ++i)
        out += "截面表 (section table): " + shown(source.tables[i]) + ": " + rangeText(ranges[i]) + "\n";
    for (const std::string& warning : source.read.warnings) out += "警告 (warning): " + shown(warning) + "\n";
    // The web ratio lines appear only if answers were given. With the single answer 200 and a run
    // that asks twice, the second line tells that the later prompt was answered with 200 again.
    if (!web.given.empty()) {
        const std::string list = joined(web.given, " ");
        out += "腹板有效宽厚比: 每个截面都按 --web-ratio " + shown(list) +
               " 回答 (the web effective ratio is answered the same for every section)\n";
        if (web.mostAsked > static_cast<int>(web.given.size()))
            out += "腹板有效宽厚比: 计算提问" + common::toText(web.mostAsked) + "次，给出" +
                   common::toText(static_cast<int>(web.given.size())) + "个数值，其后的提问都按最后一个 " +
                   shown(web.given.back()) + " 回答 (the run asks " + common::toText(web.mostAsked) +
                   " times: the last answer is repeated)\n";
    }
    // With a single table its name in the heading is enough; with several, each row names its own.
    const bool manyTables = source.tables.size() > 1;
    out += "最轻  截面  kg/m  利用率  强度  稳定  长细比  挠度  结果  控制验算 (lightest, section, kg/m, utilisation, "
           "strength, stability, slenderness, deflection, verdict, governing check)\n";
    for (std::size_t i = 0; i < sel.rows.size(); ++i) {
        const SelectionRow& r = sel.rows[i];
        out += selectionRowText(r, static_cast<int>(i) == sel.lightest ? "*  " : "   ", manyTables ? r.size.table : "");
    }
    if (sel.lightest >= 0) {
        const SelectionRow& r = sel.rows[static_cast<std::size_t>(sel.lightest)];
        out += "最轻的通过截面 (lightest passing section): " + shown(r.size.designation) + ", " +
               common::fixedText(*r.kgPerMetre, 2) + " kg/m\n";
    } else {
        out += "没有通过的截面 (no section passes)\n";
    }
    // The own section's run is there only when no row passes, so these lines can only follow the
    // message that none does. Its row never gets the star.
    if (sel.own) {
        out += shown(sel.ownNote) + "\n";
        out += selectionRowText(*sel.own, "   ", "设计本身的截面 (the design's own)");
    }
    return out;
}

// A row of the selection as JSON: its `governing` is the check's id, as a single run's is; the
// check itself is `governing_check`.
std::string selectionRowJson(const SelectionRow& r, const std::string* table, bool lightest) {
    // A null `table` is for the design's own section, which belongs to none and is written with
    // "table": null.
    std::string out = "{\"designation\": " + jsonString(r.size.designation) +
                      ", \"table\": " + (table ? jsonString(shownName(*table)) : std::string("null"));
    for (std::size_t d = 0; d < r.size.dims.size(); ++d) {
        // A dimension that cannot be read is written as null, so the keys of a row stay the same
        // whatever the own section's fields hold.
        const auto mm = common::readFieldNumber(r.size.dims[d]);
        out += ", " + jsonString(kInputFields[kSectionFields[d]].jsonKey) + ": " + (mm.ok() ? jsonNumber(mm.value) : "null");
    }
    out += ", \"kg_per_m\": " + (r.kgPerMetre ? jsonNumber(*r.kgPerMetre) : "null") +
           ", \"listed_kg_per_m\": " + (r.size.listedKgPerMetre ? jsonNumber(*r.size.listedKgPerMetre) : "null") +
           ", \"ran\": " + (r.ran() ? "true" : "false") + ", \"passes\": " + (r.passes() ? "true" : "false") +
           ", \"lightest\": " + (lightest ? "true" : "false") +
           ", \"governing\": " + (r.governing ? jsonString(r.governing->id) : "null") +
           ", \"governing_check\": " + (r.governing ? checkJson(*r.governing) : "null") + ", \"families\": {";
    for (std::size_t f = 0; f < kCheckFamilyCount; ++f) {
        // For a stopped run this is null for every family, so all families are still listed, each
        // with null.
        const DesignCheck* g = r.governingOf(kCheckFamilies[f]);
        out += std::string(f ? ", " : "") + jsonString(familyKey(kCheckFamilies[f])) + ": " +
               (g ? "{\"id\": " + jsonString(g->id) + ", \"utilisation\": " + jsonNumber(g->utilisation) + "}"
                  : std::string("null"));
    }
    out += "}";
    // Only a stopped row has this key; "ran" tells a reader beforehand whether to look for it.
    if (!r.ran()) out += ", \"stop\": " + jsonString(r.stop);
    return out + "}";
}

std::string rangeJson(const std::string& table, const SizeRange& range) {
    // The ends of each dimension are written as numbers in a pair, so heights from 140 to 220 give
    // [140, 220] for h, unlike rangeText(), which repeats the table's own spelling.
    std::string out = "{\"file\": " + jsonString(shownName(table)) +
                      ", \"sections\": " + jsonNumber(static_cast<double>(range.count));
    for (std::size_t d = 0; d < 4; ++d)
        out += ", " + jsonString(kInputFields[kSectionFields[d]].jsonKey) + ": [" + jsonNumber(range.leastMm[d]) + ", " +
               jsonNumber(range.mostMm[d]) + "]";
    return out + "}";
}

std::string selectionJson(const Selection& sel, const std::string& design, const SelectionSource& source,
                          const WebAnswers& web) {
    const std::vector<std::string>& tables = source.tables;
    // The names are made valid UTF-8 before they go into the JSON; joined() does the same for the
    // single text that holds them all.
    std::vector<std::string> shownTables;
    for (const std::string& t : tables) shownTables.push_back(shownName(t));
    const std::vector<SizeRange> ranges = source.ranges();
    std::string rangesJson = "[";
    for (std::size_t i = 0; i < tables.size(); ++i) rangesJson += (i ? ", " : "") + rangeJson(tables[i], ranges[i]);
    rangesJson += "]";
    std::string out = "{\n  \"design\": " + jsonString(shownName(design)) +
                      ",\n  \"code\": " + jsonString(designCode(source.form.code).jsonCode) +
                      ",\n  \"sections_file\": " + jsonString(joined(tables, ", ")) +
                      ",\n  \"sections_files\": " + stringList(shownTables) +
                      ",\n  \"table_ranges\": " + rangesJson +
                      ",\n  \"warnings\": " + stringList(source.read.warnings) +
                      ",\n  \"web_ratios\": " + stringList(web.given) +
                      ",\n  \"web_ratio_repeated\": " +
                      (web.mostAsked > static_cast<int>(web.given.size()) && !web.given.empty() ? "true" : "false") +
                      ",\n  \"rows\": [";
    // Each row carries its table's name here even when there is only one table, where the text
    // output leaves it out.
    for (std::size_t i = 0; i < sel.rows.size(); ++i)
        out += std::string(i ? ",\n" : "\n") + "    " +
               selectionRowJson(sel.rows[i], &sel.rows[i].size.table, static_cast<int>(i) == sel.lightest);
    out += sel.rows.empty() ? "]" : "\n  ]";
    out += ",\n  \"lightest\": " +
           (sel.lightest >= 0 ? jsonString(sel.rows[static_cast<std::size_t>(sel.lightest)].size.designation)
                              : std::string("null"));
    // The own section is never marked as the lightest, even if it passes, because that mark
    // belongs to the sizes of the tables.
    out += ",\n  \"design_section\": " + (sel.own ? selectionRowJson(*sel.own, nullptr, false) : std::string("null"));
    out += ",\n  \"design_section_outside_range\": " + std::string(sel.own && sel.ownOutsideRange ? "true" : "false");
    out += ",\n  \"design_section_note\": " + (sel.own ? jsonString(sel.ownNote) : std::string("null"));
    return out + "\n}\n";
}

// An empty text means that the option was not given. That is why run() refuses an empty file name
// for --sections, --write-in and --pdf: it could not be told apart later from an option left out.
struct Options {
    std::vector<std::string> answers;
    std::string path;
    bool json = false;
    bool select = false;
    std::string sections;
    int sectionsGiven = 0;
    std::string writeIn;
    std::string pdfPath;
    bool verbose = false;
};

// Checks the answers, reads the tables, runs the selection, writes the result and only then saves
// the chosen design. A failure to save, or the status 1 for no passing section, therefore comes
// after a complete result on standard output.
int select(const Options& o, const DesignFile& file, const FormInputs& form) {
    // The selection repeats the last answer when a run asks for more, which needs at least one
    // answer to repeat. This is settled before any table is read.
    if (designCode(form.code).asksWebRatio && o.answers.empty())
        return usageError("GBJ18-87 设计的截面选择需要 --web-ratio 给出腹板有效宽厚比，每个截面都按它回答 "
                          "(selecting a section for a GBJ18-87 design needs --web-ratio: the answers are used for "
                          "every section)");
    std::vector<std::string> tables;
    if (!o.sections.empty()) {
        tables.push_back(o.sections);
    } else {
        tables = shippedSectionTables(programDir());
        if (tables.empty()) {
            std::fprintf(stderr, "morvane-report: 找不到随程序安装的截面表 %s，请用 --sections 指定 "
                                 "(the shipped section table is missing; name one with --sections)\n",
                         kShippedSectionTables[0]);
            return 2;
        }
    }
    const SectionTableOutcome read = readSectionTables(tables);
    // Without sizes there is only a message. It may quote a file name, so it is made valid UTF-8
    // before it is shown.
    if (!read.sizes) {
        say(shownName(read.message));
        return 2;
    }
    // As the window does: a run that asks more often than there are answers takes the last again.
    Selection sel = selectSection(form, *read.sizes, o.answers, true);
    WebAnswers web{o.answers};
    bool anyRan = false;
    // Stopped runs are left out, since one that ended early may have asked fewer prompts than the
    // design needs.
    for (const SelectionRow& r : sel.rows) {
        if (!r.ran()) continue;
        anyRan = true;
        web.mostAsked = std::max(web.mostAsked, r.prompts);
    }
    // Too many answers are an error, too few are repeated: with runs that ask twice, three answers
    // are refused and one is used for both prompts. If every run stopped, the highest count is
    // still 0 and says nothing about the answers, so the test is skipped. It stands before the
    // output, so a refused call writes no result.
    if (anyRan && static_cast<int>(o.answers.size()) > web.mostAsked)
        return usageError("--web-ratio 给出" + common::toText(static_cast<int>(o.answers.size())) + "个数值，但设计计算只提问" +
                          common::toText(web.mostAsked) + "次 (" + common::toText(static_cast<int>(o.answers.size())) +
                          " --web-ratio answers given, the run asks " + common::toText(web.mostAsked) + " times)");
    const SelectionSource source{form, tables, read};
    if (!writeOut(o.json ? selectionJson(sel, o.path, source, web) : selectionText(sel, o.path, source, web)))
        return 2;
    // A selection that only lists its rows succeeds even if no section passes; status 1 is kept
    // for --write-in.
    if (o.writeIn.empty()) return 0;
    if (sel.lightest < 0) {
        say("没有通过的截面，没有写入 " + o.writeIn + " (no section passes; nothing written)");
        return 1;
    }
    const SectionSize& size = sel.rows[static_cast<std::size_t>(sel.lightest)].size;
    // The copy keeps everything else the design file held, and only the four section dimensions
    // are replaced in it. The design read from the command line's file is not changed.
    DesignFile chosen = file;
    for (std::size_t d = 0; d < size.dims.size(); ++d)
        kInputFields[kSectionFields[d]].store(chosen.values, dimension(size.dims[d]));
    const FileOutcome saved = writeDesignFile(o.writeIn, chosen);
    if (!saved.ok) {
        say(saved.message);
        return 2;
    }
    if (o.verbose) say("已把 " + size.designation + " 写入 " + o.writeIn + " (design saved with the lightest passing section)");
    return 0;
}

// --pdf OUT.pdf or --pdf=OUT.pdf; 0 when taken, else the usage error's exit status.
int takePdfOption(const std::string& arg, int argc, char** argv, int& i, std::string& pdfPath) {
    // The separate form takes the next argument as it is, even one that starts with a dash, and
    // moves the caller's index so that the loop does not see it again.
    if (arg == "--pdf") {
        if (i + 1 >= argc) return usageError("--pdf 后面缺少文件名 (--pdf needs a file name)");
        pdfPath = argv[++i];
    } else {
        // Six is the length of "--pdf=".
        pdfPath = arg.substr(6);
    }
    if (pdfPath.empty()) return usageError("--pdf 的文件名为空 (--pdf needs a file name)");
    // Asked while the options are still being read, so a missing writer is reported before the
    // design is opened or run.
    if (!tools::pdfAvailable()) return tools::pdfWriterMissing();
    return 0;
}

int writePdf(const std::string& pdfPath, const std::string& report, const FormInputs& form) {
    return tools::writePdfReport(pdfPath, report, form);
}

}  // namespace

// Reads all options, checks that they go together, reads the design file, and then either hands
// over to select() or runs the design once. The boxes, and any prompt left unanswered, are
// reported before the result is chosen: JSON, PDF or the plain report.
int run(int argc, char** argv) {
    Options o;
    bool optionsEnded = false;
    // Takes "--sections a.csv" and "--sections=a.csv" alike. It returns false only when the
    // separate form has no argument after it; an empty value such as "--sections=" comes back as
    // true, so the caller has to test for that itself. Call it only after is() has matched the
    // name, because the cut after the equals sign relies on it.
    auto valueOf = [&](int& i, const std::string& arg, const char* name, std::string& value) -> bool {
        const std::string eq = std::string(name) + "=";
        if (arg == name) {
            if (i + 1 >= argc) return false;
            value = argv[++i];
        } else {
            value = arg.substr(eq.size());
        }
        return true;
    };
    auto is = [](const std::string& arg, const char* name) {
        // Searching backwards from position 0 can match only at the start. Thus "--sections=x" is
        // taken, while "--sectionsx" falls through to the unknown options.
        return arg == name || arg.rfind(std::string(name) + "=", 0) == 0;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        // A lone "-" counts as a file name, and so does everything after "--": a design called
        // "-a.in" is given as "-- -a.in".
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            if (!o.path.empty()) return usageError("需要且只需要一个设计文件 (exactly one design file)");
            o.path = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // This and --version end the run at once, so arguments after them are not looked at, and
        // no design file is needed.
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << common::versionText("morvane-report");
            return 0;
        }
        if (arg == "--pdf" || arg.rfind("--pdf=", 0) == 0) {
            // Status 0 means that the option was taken and reading goes on; any other value is the
            // exit status.
            if (int status = takePdfOption(arg, argc, argv, i, o.pdfPath)) return status;
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--select") {
            o.select = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (is(arg, "--sections")) {
            if (!valueOf(i, arg, "--sections", o.sections) || o.sections.empty())
                return usageError("--sections 后面缺少文件名 (--sections needs a file)");
            // One table per run: a second would silently replace the first.
            if (++o.sectionsGiven > 1) return usageError("--sections 只能给一次 (--sections may be given once)");
        } else if (is(arg, "--write-in")) {
            if (!valueOf(i, arg, "--write-in", o.writeIn) || o.writeIn.empty())
                return usageError("--write-in 后面缺少文件名 (--write-in needs a file)");
        } else if (is(arg, "--web-ratio")) {
            if (!valueOf(i, arg, "--web-ratio", value))
                return usageError("--web-ratio 后面缺少数值 (--web-ratio needs a number)");
            // The run reads the answer by its leading number: take only a text that shows that value.
            if (!common::readFieldNumber(value).ok())
                return usageError("--web-ratio 的值不是数值 (not a number): " + value);
            // The answer is kept as the text that was typed and not as the number just read, since
            // the host hands out texts. The order on the command line is the order of the prompts.
            o.answers.push_back(value);
        } else {
            return usageError("未知选项 (unknown option) " + arg);
        }
    }
    // These tests wait until all arguments are read because the options may come in any order,
    // --sections before --select for example.
    if (o.path.empty()) return usageError("缺少设计文件 (no design file given)");
    if (!o.select && !o.sections.empty()) return usageError("--sections 只用于 --select (--sections needs --select)");
    if (!o.select && !o.writeIn.empty()) return usageError("--write-in 只用于 --select (--write-in needs --select)");
    if (!o.pdfPath.empty() && (o.json || o.select))
        return usageError("--pdf 不能与 --json 或 --select 同用 (--pdf writes the report only)");

    ReadOutcome read = readDesignFile(o.path);
    if (!read.file) {
        say(read.message);
        // A script that asked for JSON gets the failure as JSON too, on top of the message on
        // standard error. A selection gives only the message, even with --json.
        return o.json && !o.select ? stoppedJson(read.message) : 2;
    }

    // The window as a freshly opened design leaves it.
    FormInputs form;
    // The file fills this record together with the form, and the same record then goes through
    // runDesign(). A selection uses only the form, as each of its runs has a record of its own.
    DesignRecord record;
    applyDesignFile(*read.file, record, form);
    // The file goes along with the form because --write-in saves a copy of it; the runs themselves
    // work from the form.
    if (o.select) return select(o, *read.file, form);

    // Boxes go to standard error, prompts are answered from the command line.
    ScriptedHost host(o.answers, ScriptedHost::WhenEmpty::noAnswer);
    const RunOutcome outcome = runDesign(record, form, host);

    // The boxes the window would show, its stop box last; a prompt nobody answered is a usage error.
    const bool tooFewAnswers = outcome.stop == StopReason::promptUnanswered;
    // showStop() has to come before the loop, which prints the boxes the host has collected by
    // then. An unanswered prompt is left out here as it gets its own message below.
    if (!tooFewAnswers) showStop(host, outcome);
    for (const ScriptedHost::Box& box : host.boxes) say("[" + box.title + "] " + box.text);
    if (tooFewAnswers) {
        // The list cannot be empty here: the run stopped on a prompt, and the last one is the one
        // that found no answer.
        const ScriptedHost::Prompt& unanswered = host.prompts.back();
        say("[" + unanswered.title + "] " + unanswered.text + "(没有回答)");
        // The count includes the unanswered prompt, so one answer for a run that asks twice is
        // reported as 2 asked and 1 given.
        const int promptsAsked = static_cast<int>(host.prompts.size());
        std::fprintf(stderr,
                     "morvane-report: 设计计算需要回答腹板有效宽厚比，但 --web-ratio 给出的数值不够"
                     "(已提问%d次，给出%zu个)；没有输出计算书。\n"
                     "morvane-report: the run asks for the web effective ratio more often than --web-ratio answers "
                     "(%d asked so far, %zu given); no report written.\n",
                     promptsAsked, o.answers.size(), promptsAsked, o.answers.size());
        return o.json ? stoppedJson("设计计算需要回答腹板有效宽厚比，但 --web-ratio 给出的数值不够 (the run asks for "
                                    "the web effective ratio more often than --web-ratio answers)")
                      : 2;
    }
    // The reason has already gone to standard error with the boxes, so without --json only the
    // status is left to return.
    if (!outcome.gaveReport()) return o.json ? stoppedJson(outcome.message) : 2;
    // The host's list holds what the run did not take, while `o.answers` still has all that were
    // given. Left-over answers are only a warning here, and the report follows; a selection
    // refuses them.
    if (!host.answers.empty())
        std::fprintf(stderr, "morvane-report: 有%zu个 --web-ratio 没有用到 (unused --web-ratio answers)\n",
                     host.answers.size());
    if (o.verbose) printLabout(host.labout);

    if (o.json) {
        const RunChecks& checks = outcome.checks;
        const DesignCheck* governing = checks.governing();
        // Built only now, because the design strengths and the number of sag rods are read from
        // the record after the run has used it.
        std::string out = "{\n  \"inputs\": " + inputsJson(record, form, outcome.inputs);
        out += ",\n  \"web_ratios\": " + stringList(o.answers);
        // The sections bring their own leading comma, so they must follow a member and need none
        // here.
        out += membersJson(outcome.sections, "  ");
        out += ",\n  \"checks\": " + checksJson(checks, "  ");
        out += ",\n  \"governing\": " + (governing ? jsonString(governing->id) : std::string("null"));
        out += std::string(",\n  \"passes\": ") + (checks.passes() ? "true" : "false") + "\n}\n";
        return writeOut(out) ? 0 : 2;
    }
    // With --pdf nothing goes to standard output, and the writer's status becomes the program's.
    if (!o.pdfPath.empty()) return writePdf(o.pdfPath, outcome.report, form);
    return writeOut(outcome.report) ? 0 : 2;
}

int main(int argc, char** argv) {
    common::holdStandardDescriptors();
    common::StandardOutput output;
    // The status is held back until the output has been finished: a run that returned 0 or 1 still
    // ends with 2 if its text did not all arrive.
    const int status = run(argc, argv);
    // Whatever went to standard output, the report, JSON or the help, must have got there.
    return output.finish("morvane-report") ? status : 2;
}
