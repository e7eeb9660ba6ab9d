#include "site/takeoff/takeoff.h"

#include "common/csv.h"
#include "common/json.h"
#include "common/numtext.h"
#include "common/version.h"
#include "site/cotterm/cotterm_form.h"
#include "site/dexling/dexling_form.h"
#include "site/halvek/halvek_form.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace takeoff {
namespace {

using common::jsonString;
using site::Field;
using site::Role;
using site::Way;

std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return "";
    std::size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

std::string cell(const Cells& cells, const std::string& control) {
    auto it = cells.find(control);
    return it == cells.end() ? std::string() : trim(it->second);
}

// A label as a message or a column name gives it: without the colon the window shows after it.
std::string bareLabel(std::string label) {
    if (label.ends_with("：")) label.erase(label.size() - std::string_view("：").size());
    return label;
}

// The name a message gives a field: its label, or for a box without one what it holds.
std::string fieldName(const Field& f) {
    return *f.label ? bareLabel(f.label) : std::string(f.placeholder) + "（" + f.control + "）";
}

// The name a list of columns gives it: with its control name, by which a column may name it too.
std::string columnName(const Field& f) {
    return *f.label ? bareLabel(f.label) + "（" + f.control + "）" : std::string(f.control);
}

template <class List>
std::string listed(const List& list) {
    std::string s;
    for (const auto& entry : list) s += (s.empty() ? "" : "、") + std::string(entry);
    return s;
}

// The messages for a number field that a window would compute nothing from (or, for a box the
// window reads by its leading number, would compute from a number other than the one shown).
void checkNumber(const Field& f, const Cells& cells, std::vector<std::string>& messages) {
    const std::string text = cell(cells, f.control);
    if (text.empty()) {
        if (f.required) messages.push_back(fieldName(f) + "不能为空！");
        return;
    }
    common::WholeNumber n = f.reading == site::Reading::leading ? common::readFieldNumber(text)
                                                                 : common::readWholeNumber(text);
    if (n.status == common::WholeStatus::notANumber)
        messages.push_back(fieldName(f) + "不是有效的数字！");
    else if (n.status == common::WholeStatus::overflow)
        messages.push_back(fieldName(f) + "超出范围！");
}

void checkNumbers(const KindInfo& info, Way way, const Cells& cells, std::vector<std::string>& messages) {
    for (const Field& f : info.fields)
        if (f.role == Role::input && f.way == way) checkNumber(f, cells, messages);
}

// Whether the row fills any cell of that way's fields.
bool gives(const KindInfo& info, Way way, const Cells& cells) {
    for (const Field& f : info.fields)
        if (f.way == way && !cell(cells, f.control).empty()) return true;
    return false;
}

// A refused row shows what the table gave and no results.
Texts asGiven(const KindInfo& info, const Cells& cells) {
    Texts shown;
    for (const Field& f : info.fields)
        shown.emplace_back(f.control, f.role == Role::result ? "" : cell(cells, f.control));
    return shown;
}

template <class List>
int positionIn(const List& list, const std::string& text) {
    int at = 0;
    for (const auto& entry : list) {
        if (text == entry) return at;
        ++at;
    }
    return -1;
}

RowOutcome pitRow(const KindInfo& info, const Cells& cells) {
    RowOutcome r;
    // The lists offer what the loaded window puts into them.
    dexling::DexlingForm f;
    f.onLoad();
    // The slopes typed (the second way), or looked up from the lists (the first).
    const bool typed = gives(info, Way::second, cells);
    // The window shows "超出范围" only for a volume; its number test refuses the rest silently.
    checkNumbers(info, Way::only, cells, r.messages);
    if (typed && gives(info, Way::first, cells)) {
        std::vector<std::string> lists;
        std::string slopes;
        for (const Field& field : info.fields) {
            if (field.way == Way::first) lists.push_back(field.label);
            if (field.way == Way::second) slopes = field.placeholder;
        }
        r.messages.push_back(slopes + "与" + listed(lists) + "只能给出一种！");
    } else if (typed) {
        checkNumbers(info, Way::second, cells, r.messages);
    } else {
        for (const Field& list : info.fields) {
            if (list.role != Role::choice) continue;
            const std::string text = cell(cells, list.control);
            if (text.empty())
                r.messages.push_back(std::string(list.label) + "不能为空！");
            else if (positionIn(f.listItems(list.box), text) < 0)
                r.messages.push_back(std::string(list.label) + "“" + text + "”不在列表中（" +
                                     listed(f.listItems(list.box)) + "）！");
        }
    }
    if (r.refused()) {
        r.shown = asGiven(info, cells);
        return r;
    }

    // Set as the user sets them: each typed text runs the window's change handler.
    auto type = [&f](int box, const std::string& t) {
        f.text[box] = t;
        f.onTextChanged(box);
    };
    if (typed) {
        f.Option1 = false;
        f.Option2 = true;
        f.onOption2Click();
    }
    for (const Field& field : info.fields) {
        if (typed && field.way == Way::second) type(field.box, cell(cells, field.control));
        if (!typed && field.way == Way::first) {
            f.listChoice(field.box) = positionIn(f.listItems(field.box), cell(cells, field.control));
            f.onListClick(field.box);
        }
    }
    for (const Field& field : info.fields)
        if (field.role == Role::input && field.way == Way::only) type(field.box, cell(cells, field.control));

    for (const Field& field : info.fields) {
        if (field.role != Role::choice)
            r.shown.emplace_back(field.control, f.text[field.box]);
        else
            r.shown.emplace_back(field.control, typed ? "" : f.listItems(field.box)[f.listChoice(field.box)]);
    }
    return r;
}

RowOutcome helixRow(const KindInfo& info, const Cells& cells) {
    RowOutcome r;
    checkNumbers(info, Way::only, cells, r.messages);
    const Field* methodField = nullptr;
    for (const Field& field : info.fields)
        if (field.role == Role::choice) methodField = &field;
    const std::string method = cell(cells, methodField->control);
    const int methodAt = method.empty() ? 0 : positionIn(halvek::kMethodCaptions, method);
    if (methodAt < 0)
        r.messages.push_back(std::string(methodField->label) + "“" + method + "”不是" +
                             listed(halvek::kMethodCaptions) + "之一！");
    const halvek::HalvekForm opened;
    if (r.refused()) {
        r.shown = asGiven(info, cells);
        // A table without a column the window does not need leaves the box as the window opens.
        for (auto& [control, text] : r.shown) {
            const Field& field = *site::findField(info.fields, control);
            if (field.role == Role::input && !field.required && !cells.count(control)) text = opened.box(field.box);
        }
        return r;
    }

    halvek::HalvekForm f;
    for (const Field& field : info.fields)
        if (field.role == Role::input && (field.required || cells.count(field.control)))
            f.box(field.box) = cell(cells, field.control);
    f.OptMethod[0] = methodAt == 0;
    f.OptMethod[1] = methodAt == 1;
    f.onCommand1();
    for (const Field& field : info.fields)
        r.shown.emplace_back(field.control,
                             field.role == Role::choice ? halvek::kMethodCaptions[methodAt] : f.box(field.box));
    return r;
}

RowOutcome pipeRow(const KindInfo& info, const Cells& cells) {
    RowOutcome r;
    cotterm::CottermForm f;
    for (const Field& field : info.fields)
        if (field.role == Role::input) f.text[field.box] = cell(cells, field.control);
    // The window's own messages: it names every field it refuses.
    for (const cotterm::Message& m : f.onCommand1()) r.messages.push_back(m.text);
    for (const Field& field : info.fields) r.shown.emplace_back(field.control, f.text[field.box]);
    return r;
}

const KindInfo kKinds[] = {
    {Kind::pit, "pit", dexling::kFields, dexling::kResultDecimals, &pitRow},
    {Kind::helix, "helix", halvek::kFields, -1, &helixRow},
    {Kind::pipe, "pipe", cotterm::kFields, -1, &pipeRow},
};

// Header cells and names compared loosely: blanks around, a closing colon, full-width or plain
// brackets, and the case of Latin letters do not matter.
std::string normalName(std::string_view s) {
    std::string t = trim(s);
    for (const char* colon : {"：", ":"})
        if (t.ends_with(colon)) t.erase(t.size() - std::string_view(colon).size());
    std::string out;
    for (std::size_t i = 0; i < t.size();) {
        if (t.compare(i, 3, "（") == 0) {
            out += '(';
            i += 3;
        } else if (t.compare(i, 3, "）") == 0) {
            out += ')';
            i += 3;
        } else {
            char c = t[i++];
            out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        }
    }
    return trim(out);
}

const char* const kItemNames[] = {"名称", "item", "name"};

bool namedBy(const Field& f, const std::string& name) {
    return (*f.label && name == normalName(f.label)) || name == normalName(f.control);
}

}  // namespace

const KindInfo& kindInfo(Kind kind) {
    for (const KindInfo& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

std::optional<Kind> kindNamed(std::string_view name) {
    for (const KindInfo& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

bool RowOutcome::outOfRange() const {
    for (const auto& [control, text] : shown)
        if (text == common::kOutOfRange) return true;
    return false;
}

std::string RowOutcome::text(std::string_view control) const {
    for (const auto& [c, t] : shown)
        if (c == control) return t;
    return "";
}

RowOutcome computeRow(Kind kind, const Cells& cells) {
    const KindInfo& info = kindInfo(kind);
    return info.compute(info, cells);
}

Texts totals(Kind kind, const std::vector<const RowOutcome*>& computed) {
    const KindInfo& info = kindInfo(kind);
    Texts out;
    for (const Field& column : info.fields) {
        if (column.role != Role::result) continue;
        double sum = 0;
        bool any = false, outOfRange = false;
        for (const RowOutcome* row : computed) {
            std::string t = row->text(column.control);
            if (t.empty()) continue;
            any = true;
            common::WholeNumber n = common::readWholeNumber(t);
            if (t == common::kOutOfRange || !n.ok())
                outOfRange = true;
            else
                sum += n.value;
        }
        std::string total;
        if (outOfRange)
            total = common::kOutOfRange;
        else if (any)
            total = info.totalDecimals < 0 ? common::toText(sum) : common::fixedText(sum, info.totalDecimals);
        out.emplace_back(column.control, total);
    }
    return out;
}

namespace {

// Why a table could not be read, as the command names it.
std::string readProblem(const common::CsvReader& reader) {
    using Problem = common::CsvReader::Problem;
    switch (reader.problem()) {
    case Problem::unreadable:
    case Problem::encoding: return reader.problemText();
    default: return reader.message();
    }
}

// Which control each column of the header gives ("" for the item column and unnamed ones);
// empty with `error` set when the header cannot be used.
std::vector<std::string> readHeader(const KindInfo& info, Takeoff& t) {
    std::vector<std::string> columnControl(t.header.size());
    bool anyLabel = false;
    std::vector<std::string> accepted;
    for (const Field& f : info.fields)
        if (f.role != Role::result) accepted.push_back(columnName(f));
    auto has = [&](const char* control) {
        return std::find(columnControl.begin(), columnControl.end(), control) != columnControl.end();
    };
    for (std::size_t i = 0; i < t.header.size(); ++i) {
        std::string name = normalName(t.header[i]);
        if (name.empty()) continue;  // an unnamed column is carried along, not read
        bool found = false;
        for (const char* item : kItemNames)
            if (name == normalName(item)) {
                if (t.itemColumn >= 0) {
                    t.error = "名称列出现了两次";
                    return {};
                }
                t.itemColumn = static_cast<int>(i);
                found = true;
            }
        for (const Field& f : info.fields) {
            if (found || !namedBy(f, name)) continue;
            if (f.role == Role::result) {
                t.error = "列“" + trim(t.header[i]) + "”是计算结果，不是输入";
                return {};
            }
            if (has(f.control)) {
                t.error = "列“" + trim(t.header[i]) + "”出现了两次";
                return {};
            }
            columnControl[i] = f.control;
            anyLabel = anyLabel || (*f.label && name == normalName(f.label));
            found = true;
        }
        if (!found) {
            t.error = "不认识的列“" + trim(t.header[i]) + "”；可用的列：名称（item）、" + listed(accepted);
            return {};
        }
    }
    t.byControlNames = !anyLabel;

    // Every column the calculator needs; of two ways, those of the way the table gives.
    bool secondWay = false;
    for (const Field& f : info.fields) secondWay = secondWay || (f.way == Way::second && has(f.control));
    const Way given = secondWay ? Way::second : Way::first;
    std::vector<std::string> missing;
    for (const Field& f : info.fields)
        if (f.required && (f.way == Way::only || f.way == given) && !has(f.control)) missing.push_back(columnName(f));
    if (!missing.empty()) {
        t.error = "表格缺少列：" + listed(missing);
        return {};
    }
    return columnControl;
}

}  // namespace

Takeoff takeOff(Kind kind, std::istream& table) {
    Takeoff t;
    t.kind = kind;
    const KindInfo& info = kindInfo(kind);
    common::CsvReader reader(table);
    common::CsvRecord rec;
    if (!reader.next(rec)) {
        t.error = reader.problem() == common::CsvReader::Problem::none ? "表格是空的：第一行应是列名" : readProblem(reader);
        return t;
    }
    t.header = rec.cells;
    const std::vector<std::string> columnControl = readHeader(info, t);
    if (!t.error.empty()) {
        // A table that cannot be read is named as such before what its header lacks.
        while (reader.next(rec)) {
        }
        if (reader.problem() != common::CsvReader::Problem::none) t.error = readProblem(reader);
        return t;
    }

    while (reader.next(rec)) {
        if (std::all_of(rec.cells.begin(), rec.cells.end(), [](const std::string& c) { return trim(c).empty(); }))
            continue;
        TableRow row;
        row.line = rec.line;
        row.cells = rec.cells;
        row.cells.resize(t.header.size());
        if (t.itemColumn >= 0) row.item = trim(row.cells[t.itemColumn]);
        Cells& cells = row.given;
        for (std::size_t i = 0; i < t.header.size(); ++i)
            if (!columnControl[i].empty()) cells[columnControl[i]] = row.cells[i];
        if (rec.cells.size() > t.header.size()) {
            row.outcome.shown = asGiven(info, cells);
            row.outcome.messages.push_back("这一行的单元格比列名多" + std::to_string(rec.cells.size() - t.header.size()) +
                                           "个");
        } else {
            row.outcome = info.compute(info, cells);
        }
        t.rows.push_back(std::move(row));
    }
    if (reader.problem() != common::CsvReader::Problem::none) {
        t.error = readProblem(reader);
        t.rows.clear();
        return t;
    }
    std::vector<const RowOutcome*> computed;
    for (const TableRow& row : t.rows) {
        if (row.outcome.refused())
            ++t.leftOut;
        else
            computed.push_back(&row.outcome);
    }
    t.totals = totals(kind, computed);
    return t;
}

Takeoff takeOff(Kind kind, std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    return takeOff(kind, in);
}

namespace {

std::string joined(const std::vector<std::string>& messages) {
    std::string s;
    for (const std::string& m : messages) s += (s.empty() ? "" : "\n") + m;
    return s;
}

std::string leftOutNote(int n) { return "未计算" + std::to_string(n) + "行"; }

}  // namespace

std::string writeCsv(const Takeoff& t) {
    const KindInfo& info = kindInfo(t.kind);
    std::string out(common::kUtf8Bom);
    std::vector<std::string> head = t.header;
    for (const Field& c : info.fields)
        if (c.role == Role::result) head.push_back(t.byControlNames || !*c.label ? c.control : bareLabel(c.label));
    head.push_back(t.byControlNames ? "message" : "说明");
    out += common::csvLine(head);
    for (const TableRow& row : t.rows) {
        std::vector<std::string> cells = row.cells;
        for (const Field& c : info.fields)
            if (c.role == Role::result) cells.push_back(row.outcome.text(c.control));
        cells.push_back(joined(row.outcome.messages));
        out += common::csvLine(cells);
    }
    std::vector<std::string> total(t.header.size());
    if (!total.empty()) total[t.itemColumn >= 0 ? t.itemColumn : 0] = "合计";
    for (const auto& [control, text] : t.totals) total.push_back(text);
    total.push_back(leftOutNote(t.leftOut));
    out += common::csvLine(total);
    return out;
}

std::string writeJson(const Takeoff& t) {
    std::string out = "{\n  \"kind\": " + jsonString(kindInfo(t.kind).name) + ",\n  \"rows\": [";
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const TableRow& row = t.rows[r];
        out += r ? ",\n    {" : "\n    {";
        out += "\"line\": " + std::to_string(row.line);
        if (t.itemColumn >= 0) out += ", \"item\": " + jsonString(row.item);
        for (const auto& [control, text] : row.outcome.shown) out += ", " + jsonString(control) + ": " + jsonString(text);
        if (row.outcome.refused()) out += ", \"message\": " + jsonString(joined(row.outcome.messages));
        out += "}";
    }
    out += t.rows.empty() ? "],\n  \"totals\": {" : "\n  ],\n  \"totals\": {";
    for (std::size_t i = 0; i < t.totals.size(); ++i)
        out += (i ? ", " : "") + jsonString(t.totals[i].first) + ": " + jsonString(t.totals[i].second);
    out += "},\n  \"leftOut\": " + std::to_string(t.leftOut) + "\n}\n";
    return out;
}

namespace {

const char* const kUsage =
    "用法：site-takeoff pit|helix|pipe [--json] 表格.csv\n"
    "  pit    基坑土方（挖土深度、湿土深度、坑底长度、坑底宽度，土壤类别和施工方法或 Text5–Text8 放坡系数）\n"
    "  helix  圆台螺旋筋长度（螺旋线高度、螺旋线间距、上顶面直径、下底面直径，可选 方法、重叠段长度）\n"
    "  pipe   刷油面积与保温量（管道外径（MM）、保温厚度（MM）、管道长度（M））\n"
    "  第一行是列名（窗口上的标签或控件名，可加一列 名称）。结果写到标准输出：带 BOM 的 UTF-8 CSV，或 --json。\n"
    "  site-takeoff --version  显示版本。\n"
    "退出状态：0 每一行都已计算；1 有行未计算（标准错误上写明行号和原因）或有结果超出范围；\n"
    "          2 用法错误，或表格无法读取（不存在、不是 UTF-8 或 GBK、引号未闭合、缺少或不认识的列）。\n";

}  // namespace

int runTakeoff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    std::optional<Kind> kind;
    std::string path;
    int positional = 0;
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return kExitOk;
        }
        if (a == "--version") {
            out << common::versionText("site-takeoff");
            return kExitOk;
        }
        if (a == "--json") {
            json = true;
        } else if (a.size() > 1 && a[0] == '-') {
            err << "site-takeoff：不认识的选项“" << a << "”\n" << kUsage;
            return kExitUsage;
        } else if (positional == 0) {
            kind = kindNamed(a);
            if (!kind) {
                err << "site-takeoff：“" << a << "”不是 pit、helix 或 pipe\n" << kUsage;
                return kExitUsage;
            }
            ++positional;
        } else if (positional == 1) {
            path = a;
            ++positional;
        } else {
            err << "site-takeoff：多余的参数“" << a << "”\n" << kUsage;
            return kExitUsage;
        }
    }
    if (positional != 2) {
        err << kUsage;
        return kExitUsage;
    }

    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        err << path << "：是文件夹，不是表格\n";
        return kExitUsage;
    }
    std::ifstream in(path, std::ios::binary);
    Takeoff t = takeOff(*kind, in);
    if (!t.error.empty()) {
        err << path << "：" << t.error << "\n";
        return kExitUsage;
    }

    out << (json ? writeJson(t) : writeCsv(t));
    bool outOfRange = false;
    for (const TableRow& row : t.rows) {
        for (const std::string& m : row.outcome.messages) err << path << ":" << row.line << ": " << m << "\n";
        if (!row.outcome.refused() && row.outcome.outOfRange()) {
            err << path << ":" << row.line << ": 结果超出范围\n";
            outOfRange = true;
        }
    }
    if (t.leftOut > 0) err << path << ": " << leftOutNote(t.leftOut) << "\n";
    return t.leftOut > 0 || outOfRange ? kExitRowsLeftOut : kExitOk;
}

}  // namespace takeoff
