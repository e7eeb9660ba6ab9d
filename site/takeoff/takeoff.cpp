#include "site/takeoff/takeoff.h"

#include "common/console.h"
#include "common/csv.h"
#include "common/json.h"
#include "common/numtext.h"
#include "common/version.h"
#include "site/cotterm/cotterm_form.h"
#include "site/dexling/dexling_form.h"
#include "site/halvek/halvek_form.h"
#include "site/takeoff/descriptor_input.h"

#include <algorithm>
#include <filesystem>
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

namespace {

// The positions of a kind's result fields: a row shows every control in the field table's order.
std::vector<std::size_t> resultPositions(const KindInfo& info) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < info.fields.size(); ++i)
        if (info.fields[i].role == Role::result) at.push_back(i);
    return at;
}

const std::string& shownAt(const RowOutcome& row, const KindInfo& info, std::size_t position) {
    static const std::string none;
    if (position < row.shown.size() && row.shown[position].first == info.fields[position].control)
        return row.shown[position].second;
    for (const auto& [control, text] : row.shown)
        if (control == info.fields[position].control) return text;
    return none;
}

}  // namespace

Totals::Totals(Kind kind) : info_(&kindInfo(kind)) {
    for (std::size_t position : resultPositions(*info_))
        columns_.push_back({info_->fields[position].control, position, {}, false, false});
}

void Totals::add(const RowOutcome& computed) {
    for (Column& c : columns_) {
        const std::string& t = shownAt(computed, *info_, c.position);
        if (t.empty()) continue;
        c.any = true;
        // A shown result is always a number as the window writes it; anything else has no total.
        if (!c.outOfRange && !c.sum.add(t)) c.outOfRange = true;
    }
}

Texts Totals::texts() const {
    Texts out;
    for (const Column& c : columns_) {
        std::string total;
        if (c.outOfRange)
            total = common::kOutOfRange;
        else if (c.any)
            total = info_->totalDecimals < 0 ? c.sum.exactText() : c.sum.fixed(info_->totalDecimals);
        out.emplace_back(c.control, total);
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

// Why the table cannot be read on, "" when it can: a read error of the input where it tells one
// (a terminal hung up, a folder or a closed descriptor given as standard input), before what the
// reader made of the bytes up to it; else the reader's problem.
std::string stopReason(const common::CsvReader& reader, const std::istream& table) {
    const auto* input = dynamic_cast<const DescriptorInput*>(table.rdbuf());
    if (input && input->error() != 0) return "无法读取：" + readErrorText(input->error());
    return reader.problem() == common::CsvReader::Problem::none ? std::string() : readProblem(reader);
}

// Which control each column of the header gives ("" for the item column and unnamed ones);
// empty with `error` set when the header cannot be used.
std::vector<std::string> readHeader(const KindInfo& info, TableShape& t, std::string& error) {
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
                    error = "名称列出现了两次";
                    return {};
                }
                t.itemColumn = static_cast<int>(i);
                found = true;
            }
        for (const Field& f : info.fields) {
            if (found || !namedBy(f, name)) continue;
            if (f.role == Role::result) {
                error = "列“" + trim(t.header[i]) + "”是计算结果，不是输入";
                return {};
            }
            if (has(f.control)) {
                error = "列“" + trim(t.header[i]) + "”出现了两次";
                return {};
            }
            columnControl[i] = f.control;
            anyLabel = anyLabel || (*f.label && name == normalName(f.label));
            found = true;
        }
        if (!found) {
            error = "不认识的列“" + trim(t.header[i]) + "”；可用的列：名称（item）、" + listed(accepted);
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
        error = "表格缺少列：" + listed(missing);
        return {};
    }
    return columnControl;
}

bool blank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return trim(c).empty(); });
}

}  // namespace

TableStream::TableStream(Kind kind, std::istream& table, common::CsvOptions limits)
    : info_(kindInfo(kind)), table_(table), reader_(table, limits), totals_(kind) {
    shape_.kind = kind;
    common::CsvRecord rec;
    if (!reader_.next(rec)) {
        // Only an input that ends before its first line is an empty table.
        error_ = stopReason(reader_, table_);
        if (error_.empty()) error_ = "表格是空的：第一行应是列名";
        return;
    }
    shape_.header = std::move(rec.cells);
    columnControl_ = readHeader(info_, shape_, error_);
    for (const std::string& control : columnControl_) controlsGiven_ += control.empty() ? 0 : 1;
    if (!error_.empty()) {
        // A table that cannot be read is named as such before what its header lacks.
        while (reader_.next(rec)) {
        }
        if (std::string stop = stopReason(reader_, table_); !stop.empty()) error_ = std::move(stop);
    }
}

bool TableStream::read(common::CsvRecord& rec) {
    if (!error_.empty()) return false;
    while (reader_.next(rec))
        if (!blank(rec.cells)) return true;
    error_ = stopReason(reader_, table_);
    return false;
}

bool TableStream::skip() { return read(record_); }

bool TableStream::next(TableRow& row) {
    // The record's cells change places with the row's: both keep what they have allocated.
    if (!read(record_)) return false;
    const std::size_t columns = shape_.header.size();
    row.line = record_.line;
    std::swap(row.cells, record_.cells);
    const std::size_t given = row.cells.size();
    row.cells.resize(columns);
    row.item = shape_.itemColumn >= 0 ? trim(row.cells[static_cast<std::size_t>(shape_.itemColumn)]) : std::string();
    // Every row names the same controls: their entries are kept and only their texts change.
    if (row.given.size() != controlsGiven_) row.given.clear();
    for (std::size_t i = 0; i < columns; ++i)
        if (!columnControl_[i].empty()) row.given[columnControl_[i]] = row.cells[i];
    if (given > columns) {
        row.outcome = {};
        row.outcome.shown = asGiven(info_, row.given);
        row.outcome.messages.push_back("这一行的单元格比列名多" + std::to_string(given - columns) + "个");
    } else {
        row.outcome = info_.compute(info_, row.given);
    }
    if (row.outcome.refused())
        ++leftOut_;
    else
        totals_.add(row.outcome);
    return true;
}

Takeoff takeOff(Kind kind, std::istream& table) {
    TableStream stream(kind, table);
    Takeoff t;
    static_cast<TableShape&>(t) = stream.shape();
    TableRow row;
    while (stream.next(row)) t.rows.push_back(row);
    t.error = stream.error();
    if (!t.error.empty()) {
        t.rows.clear();
        return t;
    }
    t.totals = stream.totals();
    t.leftOut = stream.leftOut();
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

OutputWriter::OutputWriter(const TableShape& shape, bool json, std::ostream& out)
    : shape_(shape), json_(json), out_(out), results_(resultPositions(kindInfo(shape.kind))) {
    if (json_) {
        out_ << "{\n  \"kind\": " << jsonString(kindInfo(shape_.kind).name) << ",\n  \"rows\": [";
        return;
    }
    std::vector<std::string> head = shape_.header;
    for (const Field& c : kindInfo(shape_.kind).fields)
        if (c.role == Role::result) head.push_back(shape_.byControlNames || !*c.label ? c.control : bareLabel(c.label));
    head.push_back(shape_.byControlNames ? "message" : "说明");
    out_ << common::kUtf8Bom << common::csvLine(head);
}

void OutputWriter::row(const TableRow& row) {
    const bool first = !std::exchange(anyRow_, true);
    if (json_) {
        std::string line = first ? "\n    {" : ",\n    {";
        line += "\"line\": " + std::to_string(row.line);
        if (shape_.itemColumn >= 0) line += ", \"item\": " + jsonString(row.item);
        for (const auto& [control, text] : row.outcome.shown) line += ", " + jsonString(control) + ": " + jsonString(text);
        if (row.outcome.refused()) line += ", \"message\": " + jsonString(joined(row.outcome.messages));
        out_ << line << "}";
        return;
    }
    // The row's cells, its results and its message, as csvLine would join them.
    line_.clear();
    for (const std::string& cell : row.cells) {
        common::appendCsvCell(line_, cell);
        line_ += ',';
    }
    const KindInfo& info = kindInfo(shape_.kind);
    for (std::size_t position : results_) {
        common::appendCsvCell(line_, shownAt(row.outcome, info, position));
        line_ += ',';
    }
    common::appendCsvCell(line_, joined(row.outcome.messages));
    line_ += "\r\n";
    out_ << line_;
}

void OutputWriter::end(const Texts& totals, int leftOut) {
    if (json_) {
        std::string tail = anyRow_ ? "\n  ],\n  \"totals\": {" : "],\n  \"totals\": {";
        for (std::size_t i = 0; i < totals.size(); ++i)
            tail += (i ? ", " : "") + jsonString(totals[i].first) + ": " + jsonString(totals[i].second);
        tail += "},\n  \"leftOut\": " + std::to_string(leftOut) + "\n}\n";
        out_ << tail;
        return;
    }
    std::vector<std::string> total(shape_.header.size());
    if (!total.empty()) total[shape_.itemColumn >= 0 ? static_cast<std::size_t>(shape_.itemColumn) : 0] = "合计";
    for (const auto& [control, text] : totals) total.push_back(text);
    total.push_back(leftOutNote(leftOut));
    out_ << common::csvLine(total);
}

namespace {

const char* const kUsage =
    "用法：site-takeoff pit|helix|pipe [--json] 表格.csv|-\n"
    "  pit    基坑土方（挖土深度、湿土深度、坑底长度、坑底宽度，土壤类别和施工方法或 Text5–Text8 放坡系数）\n"
    "  helix  圆台螺旋筋长度（螺旋线高度、螺旋线间距、上顶面直径、下底面直径，可选 方法、重叠段长度）\n"
    "  pipe   刷油面积与保温量（管道外径（MM）、保温厚度（MM）、管道长度（M））\n"
    "  第一行是列名（窗口上的标签或控件名，可加一列 名称）。表格为 - 时读标准输入。\n"
    "  结果逐行写到标准输出：带 BOM 的 UTF-8 CSV，或 --json。合计是各行所示结果的精确和，\n"
    "  基坑土方保留三位小数，螺旋筋和管道写出和的全部数字。\n"
    "  标准输入读取出错（如终端断开）时，已算的行照常写出，不写合计行，退出状态为 2。\n"
    "  site-takeoff --version  显示版本。\n"
    "退出状态：0 每一行都已计算；1 有行未计算（标准错误上写明行号和原因）或有结果超出范围；\n"
    "          2 用法错误，表格无法读取（不存在、读取出错、不是 UTF-8 或 GBK、引号未闭合、缺少或不认识的列），\n"
    "            或结果无法写到标准输出。\n";

}  // namespace

int runTakeoff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::istream& standardInput) {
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
            err << "site-takeoff：不认识的选项“" << common::escapeControls(a) << "”\n" << kUsage;
            return kExitUsage;
        } else if (positional == 0) {
            kind = kindNamed(a);
            if (!kind) {
                err << "site-takeoff：“" << common::escapeControls(a) << "”不是 pit、helix 或 pipe\n" << kUsage;
                return kExitUsage;
            }
            ++positional;
        } else if (positional == 1) {
            path = a;
            ++positional;
        } else {
            err << "site-takeoff：多余的参数“" << common::escapeControls(a) << "”\n" << kUsage;
            return kExitUsage;
        }
    }
    if (positional != 2) {
        err << kUsage;
        return kExitUsage;
    }

    // Messages name the table, and whatever a file name or a cell holds is shown, not obeyed
    // by the terminal.
    const std::string name = path == "-" ? std::string("(标准输入)") : path;
    auto say = [&](const std::string& message) { err << common::escapeControls(message) << "\n"; };
    std::error_code ec;
    if (path != "-" && std::filesystem::is_directory(path, ec)) {
        say(name + "：是文件夹，不是表格");
        return kExitUsage;
    }
    // A file is read through the descriptor too, so that what stops its reading is named.
    std::optional<DescriptorInput> fileInput;
    if (path != "-") fileInput.emplace(path);
    std::istream file(fileInput ? &*fileInput : nullptr);
    std::istream& in = path == "-" ? standardInput : file;

    // A file is first read through without computing, so that a table that breaks off somewhere
    // writes nothing rather than its rows up to there.
    if (path != "-" && std::filesystem::is_regular_file(path, ec)) {
        const std::istream::pos_type start = in.tellg();
        TableStream check(*kind, in);
        while (check.skip()) {
        }
        if (!check.error().empty()) {
            say(name + "：" + check.error());
            return kExitUsage;
        }
        in.clear();
        in.seekg(start);
    }

    TableStream table(*kind, in);
    if (!table.error().empty()) {
        say(name + "：" + table.error());
        return kExitUsage;
    }
    OutputWriter writer(table.shape(), json, out);
    bool outOfRange = false;
    TableRow row;
    while (out && table.next(row)) {
        writer.row(row);
        for (const std::string& m : row.outcome.messages) say(name + ":" + std::to_string(row.line) + ": " + m);
        if (!row.outcome.refused() && row.outcome.outOfRange()) {
            say(name + ":" + std::to_string(row.line) + ": 结果超出范围");
            outOfRange = true;
        }
    }
    if (!table.error().empty()) {
        say(name + "：" + table.error());
        return kExitUsage;
    }
    // Output that cannot be written stops the reading; the caller says so.
    if (!out) return kExitUsage;
    writer.end(table.totals(), table.leftOut());
    if (table.leftOut() > 0) say(name + ": " + leftOutNote(table.leftOut()));
    return table.leftOut() > 0 || outOfRange ? kExitRowsLeftOut : kExitOk;
}

}  // namespace takeoff
