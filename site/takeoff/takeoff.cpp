#include "site/takeoff/takeoff.h"

#include "site/takeoff/table.h"

#include "common/numtext.h"
#include "site/cotterm/cotterm_form.h"
#include "site/dexling/dexling_form.h"
#include "site/halvek/halvek_form.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace takeoff {
namespace {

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

const char* labelOf(Kind kind, std::string_view control) {
    for (const Column& c : kindInfo(kind).inputs)
        if (control == c.control) return c.label;
    return "";
}

// A label as a message or a column name gives it: without the colon the window shows after it.
std::string bareLabel(std::string label) {
    if (label.ends_with("：")) label.erase(label.size() - std::string_view("：").size());
    return label;
}

// The name a message gives a field: its label, or for a box without one its control name.
std::string fieldName(Kind kind, const std::string& control) {
    std::string label = bareLabel(labelOf(kind, control));
    return label.empty() ? "放坡系数（" + control + "）" : label;
}

// The messages for a number field that a window would compute nothing from (or, for a box the
// window reads by its leading number, would compute from a number other than the one shown).
void checkNumber(Kind kind, const std::string& control, const std::string& text, bool required, bool asField,
                 std::vector<std::string>& messages) {
    if (text.empty()) {
        if (required) messages.push_back(fieldName(kind, control) + "不能为空！");
        return;
    }
    common::WholeNumber n = asField ? common::readFieldNumber(text) : common::readWholeNumber(text);
    if (n.status == common::WholeStatus::notANumber)
        messages.push_back(fieldName(kind, control) + "不是有效的数字！");
    else if (n.status == common::WholeStatus::overflow)
        messages.push_back(fieldName(kind, control) + "超出范围！");
}

// A refused row shows what the table gave and no results.
Texts asGiven(Kind kind, const Cells& cells) {
    Texts shown;
    for (const char* control : kindInfo(kind).shown) shown.emplace_back(control, cell(cells, control));
    for (const Column& r : kindInfo(kind).results)
        for (auto& [control, text] : shown)
            if (control == r.control) text.clear();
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

template <class List>
std::string listed(const List& list) {
    std::string s;
    for (const auto& entry : list) s += (s.empty() ? "" : "、") + std::string(entry);
    return s;
}

void checkChoice(const char* label, const std::string& text, int position, const std::string& choices,
                 std::vector<std::string>& messages) {
    if (text.empty())
        messages.push_back(std::string(label) + "不能为空！");
    else if (position < 0)
        messages.push_back(std::string(label) + "“" + text + "”不在列表中（" + choices + "）！");
}

const char* const kSlopeBoxes[] = {"Text5", "Text6", "Text7", "Text8"};

RowOutcome pitRow(const Cells& cells) {
    const Kind kind = Kind::pit;
    RowOutcome r;
    // The lists offer what the loaded window puts into them.
    dexling::DexlingForm f;
    f.onLoad();
    bool slopes = false;
    for (const char* box : kSlopeBoxes) slopes = slopes || !cell(cells, box).empty();
    std::string soil = cell(cells, "Combo1"), method = cell(cells, "Combo2");
    int soilAt = positionIn(f.Combo1Items, soil), methodAt = positionIn(f.Combo2Items, method);
    // The window shows "超出范围" only for a volume; its number test refuses the rest silently.
    for (int i : {1, 2, 3, 4}) {
        std::string box = "Text" + std::to_string(i);
        checkNumber(kind, box, cell(cells, box), i != 2, false, r.messages);
    }
    if (slopes && (!soil.empty() || !method.empty())) {
        r.messages.push_back("放坡系数与土壤类别、施工方法只能给出一种！");
    } else if (slopes) {
        for (const char* box : kSlopeBoxes) checkNumber(kind, box, cell(cells, box), true, false, r.messages);
    } else {
        checkChoice(dexling::kCombo1Label, soil, soilAt, listed(f.Combo1Items), r.messages);
        checkChoice(dexling::kCombo2Label, method, methodAt, listed(f.Combo2Items), r.messages);
    }
    if (r.refused()) {
        r.shown = asGiven(kind, cells);
        return r;
    }

    auto type = [&f](int i, const std::string& t) {
        f.text[i] = t;
        f.onTextChanged(i);
    };
    if (slopes) {
        f.Option1 = false;
        f.Option2 = true;
        f.onOption2Click();
        for (int i = 5; i <= 8; ++i) type(i, cell(cells, "Text" + std::to_string(i)));
    } else {
        f.Combo1 = soilAt;
        f.onCombo1Click();
        f.Combo2 = methodAt;
        f.onCombo2Click();
    }
    for (int i = 1; i <= 4; ++i) type(i, cell(cells, "Text" + std::to_string(i)));

    for (const char* control : kindInfo(kind).shown) {
        std::string c = control;
        if (c == "Combo1")
            r.shown.emplace_back(c, slopes ? "" : f.Combo1Items[f.Combo1]);
        else if (c == "Combo2")
            r.shown.emplace_back(c, slopes ? "" : f.Combo2Items[f.Combo2]);
        else
            r.shown.emplace_back(c, f.text[std::stoi(c.substr(4))]);
    }
    return r;
}

RowOutcome helixRow(const Cells& cells) {
    const Kind kind = Kind::helix;
    RowOutcome r;
    for (const char* box : {"TxtDH", "TxtXH", "TxtXR", "TxtDR", "TxtOut3"})
        checkNumber(kind, box, cell(cells, box), std::string_view(box) != "TxtOut3", true, r.messages);
    std::string method = cell(cells, "OptMethod");
    int methodAt = method.empty() ? 0 : positionIn(halvek::kMethodCaptions, method);
    if (methodAt < 0)
        r.messages.push_back("方法“" + method + "”不是" + listed(halvek::kMethodCaptions) + "之一！");
    if (r.refused()) {
        r.shown = asGiven(kind, cells);
        // A table without the overlap column leaves the box as the window opens with it.
        if (!cells.count("TxtOut3"))
            for (auto& [control, text] : r.shown)
                if (control == "TxtOut3") text = halvek::HalvekForm().TxtOut3;
        return r;
    }

    halvek::HalvekForm f;
    f.TxtDH = cell(cells, "TxtDH");
    f.TxtXH = cell(cells, "TxtXH");
    f.TxtXR = cell(cells, "TxtXR");
    f.TxtDR = cell(cells, "TxtDR");
    if (cells.count("TxtOut3")) f.TxtOut3 = cell(cells, "TxtOut3");
    f.OptMethod[0] = methodAt == 0;
    f.OptMethod[1] = methodAt == 1;
    f.onCommand1();
    r.shown = {{"TxtDH", f.TxtDH},     {"TxtXH", f.TxtXH},     {"TxtXR", f.TxtXR},
               {"TxtDR", f.TxtDR},     {"OptMethod", halvek::kMethodCaptions[methodAt]},
               {"TxtOut1", f.TxtOut1}, {"TxtOut2", f.TxtOut2}, {"TxtOut3", f.TxtOut3},
               {"TxtOut4", f.TxtOut4}};
    return r;
}

RowOutcome pipeRow(const Cells& cells) {
    RowOutcome r;
    cotterm::CottermForm f;
    for (int i = 1; i <= 3; ++i) f.text[i] = cell(cells, "Text" + std::to_string(i));
    for (const cotterm::Message& m : f.onCommand1()) r.messages.push_back(m.text);
    for (int i = 1; i <= 6; ++i) r.shown.emplace_back("Text" + std::to_string(i), f.text[i]);
    return r;
}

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

}  // namespace

const KindInfo& kindInfo(Kind kind) {
    static const KindInfo pit = [] {
        KindInfo k{Kind::pit, "pit", {}, {}, {}, 3};
        k.inputs = {{"Text1", dexling::kLabels[1]},        {"Text2", dexling::kLabels[2]},
                    {"Text3", dexling::kLabels[3]},        {"Text4", dexling::kLabels[4]},
                    {"Combo1", dexling::kCombo1Label},     {"Combo2", dexling::kCombo2Label},
                    {"Text5", ""}, {"Text6", ""}, {"Text7", ""}, {"Text8", ""}};
        k.results = {{"Text9", dexling::kLabels[9]}, {"Text10", dexling::kLabels[10]}, {"Text11", dexling::kLabels[11]}};
        k.shown = {"Text1", "Text2", "Text3", "Text4", "Combo1", "Combo2", "Text5",
                   "Text6", "Text7", "Text8", "Text9", "Text10", "Text11"};
        return k;
    }();
    static const KindInfo helix = [] {
        KindInfo k{Kind::helix, "helix", {}, {}, {}, -1};
        auto label = [](std::string_view control) {
            for (const halvek::Labelled& l : halvek::kLabels)
                if (control == l.control) return l.label;
            return "";
        };
        for (const char* c : {"TxtDH", "TxtXH", "TxtXR", "TxtDR"}) k.inputs.push_back({c, label(c)});
        k.inputs.push_back({"OptMethod", "方法"});
        k.inputs.push_back({"TxtOut3", label("TxtOut3")});
        for (const char* c : {"TxtOut1", "TxtOut2", "TxtOut4"}) k.results.push_back({c, label(c)});
        k.shown = {"TxtDH", "TxtXH", "TxtXR", "TxtDR", "OptMethod", "TxtOut1", "TxtOut2", "TxtOut3", "TxtOut4"};
        return k;
    }();
    static const KindInfo pipe = [] {
        KindInfo k{Kind::pipe, "pipe", {}, {}, {}, -1};
        for (int i = 1; i <= 6; ++i) {
            static const char* const names[] = {"", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
            (i <= 3 ? k.inputs : k.results).push_back({names[i], cotterm::kLabels[i]});
            k.shown.push_back(names[i]);
        }
        return k;
    }();
    switch (kind) {
    case Kind::pit: return pit;
    case Kind::helix: return helix;
    case Kind::pipe: break;
    }
    return pipe;
}

std::optional<Kind> kindNamed(std::string_view name) {
    for (Kind k : {Kind::pit, Kind::helix, Kind::pipe})
        if (name == kindInfo(k).name) return k;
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
    switch (kind) {
    case Kind::pit: return pitRow(cells);
    case Kind::helix: return helixRow(cells);
    case Kind::pipe: break;
    }
    return pipeRow(cells);
}

Texts totals(Kind kind, const std::vector<const RowOutcome*>& computed) {
    const KindInfo& info = kindInfo(kind);
    Texts out;
    for (const Column& column : info.results) {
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

Takeoff takeOff(Kind kind, std::string_view text) {
    Takeoff t;
    t.kind = kind;
    const KindInfo& info = kindInfo(kind);
    ParsedCsv csv = parseCsv(text);
    if (!csv.error.empty()) {
        t.error = "第" + std::to_string(csv.errorLine) + "行：" + csv.error;
        return t;
    }
    if (csv.records.empty()) {
        t.error = "表格是空的：第一行应是列名";
        return t;
    }
    t.header = csv.records.front().cells;

    // Which control each column gives.
    std::vector<std::string> columnControl(t.header.size());
    bool anyLabel = false;
    std::string accepted;
    for (const Column& c : info.inputs) {
        accepted += accepted.empty() ? "" : "、";
        accepted += *c.label ? bareLabel(c.label) + "（" + c.control + "）" : std::string(c.control);
    }
    for (std::size_t i = 0; i < t.header.size(); ++i) {
        std::string name = normalName(t.header[i]);
        if (name.empty()) continue;  // an unnamed column is carried along, not read
        bool found = false;
        for (const char* item : kItemNames)
            if (name == normalName(item)) {
                if (t.itemColumn >= 0) {
                    t.error = "名称列出现了两次";
                    return t;
                }
                t.itemColumn = static_cast<int>(i);
                found = true;
            }
        for (const Column& c : info.inputs) {
            bool byLabel = *c.label && name == normalName(c.label);
            if (found || !(byLabel || name == normalName(c.control))) continue;
            if (std::find(columnControl.begin(), columnControl.end(), c.control) != columnControl.end()) {
                t.error = "列“" + trim(t.header[i]) + "”出现了两次";
                return t;
            }
            columnControl[i] = c.control;
            anyLabel = anyLabel || byLabel;
            found = true;
        }
        for (const Column& c : info.results)
            if (!found && ((*c.label && name == normalName(c.label)) || name == normalName(c.control))) {
                t.error = "列“" + trim(t.header[i]) + "”是计算结果，不是输入";
                return t;
            }
        if (!found) {
            t.error = "不认识的列“" + trim(t.header[i]) + "”；可用的列：名称（item）、" + accepted;
            return t;
        }
    }
    t.byControlNames = !anyLabel;
    auto has = [&](const char* control) {
        return std::find(columnControl.begin(), columnControl.end(), control) != columnControl.end();
    };
    std::vector<std::string> missing;
    auto require = [&](std::initializer_list<const char*> controls) {
        for (const char* c : controls)
            if (!has(c)) missing.push_back(*labelOf(kind, c) ? bareLabel(labelOf(kind, c)) + "（" + c + "）" : c);
    };
    switch (kind) {
    case Kind::pit:
        require({"Text1", "Text3", "Text4"});
        if (has("Text5") || has("Text6") || has("Text7") || has("Text8"))
            require({"Text5", "Text6", "Text7", "Text8"});
        else
            require({"Combo1", "Combo2"});
        break;
    case Kind::helix: require({"TxtDH", "TxtXH", "TxtXR", "TxtDR"}); break;
    case Kind::pipe: require({"Text1", "Text2", "Text3"}); break;
    }
    if (!missing.empty()) {
        std::string list;
        for (const std::string& m : missing) list += (list.empty() ? "" : "、") + m;
        t.error = "表格缺少列：" + list;
        return t;
    }

    std::vector<const RowOutcome*> computed;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const Record& rec = csv.records[r];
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
            row.outcome.shown = asGiven(kind, cells);
            row.outcome.messages.push_back("这一行的单元格比列名多" + std::to_string(rec.cells.size() - t.header.size()) +
                                           "个");
        } else {
            row.outcome = computeRow(kind, cells);
        }
        t.rows.push_back(std::move(row));
    }
    for (const TableRow& row : t.rows) {
        if (row.outcome.refused())
            ++t.leftOut;
        else
            computed.push_back(&row.outcome);
    }
    t.totals = totals(kind, computed);
    return t;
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
    std::string out(kUtf8Bom);
    std::vector<std::string> head = t.header;
    for (const Column& c : info.results) head.push_back(t.byControlNames || !*c.label ? c.control : bareLabel(c.label));
    head.push_back(t.byControlNames ? "message" : "说明");
    out += csvLine(head);
    for (const TableRow& row : t.rows) {
        std::vector<std::string> cells = row.cells;
        for (const Column& c : info.results) cells.push_back(row.outcome.text(c.control));
        cells.push_back(joined(row.outcome.messages));
        out += csvLine(cells);
    }
    std::vector<std::string> total(t.header.size());
    if (!total.empty()) total[t.itemColumn >= 0 ? t.itemColumn : 0] = "合计";
    for (const auto& [control, text] : t.totals) total.push_back(text);
    total.push_back(leftOutNote(t.leftOut));
    out += csvLine(total);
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
    "  第一行是列名（窗口上的标签或控件名，可加一列 名称）。结果写到标准输出：带 BOM 的 UTF-8 CSV，或 --json。\n";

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
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
        err << path << "：无法读取\n";
        return kExitUsage;
    }
    std::optional<std::string> text = decodeTable(bytes);
    if (!text) {
        err << path << "：不是 UTF-8 或 GBK 文本\n";
        return kExitUsage;
    }
    Takeoff t = takeOff(*kind, *text);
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
