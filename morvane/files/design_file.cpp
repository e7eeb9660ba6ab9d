#include "morvane/files/design_file.h"

#include "common/atomic_file.h"
#include "common/gbk.h"
#include "common/numtext.h"
#include "morvane/core/input_fields.h"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <tuple>
#include <vector>

namespace morvane {
namespace {

// A design file is three short lines; anything much larger is not one.
constexpr std::size_t kMaxFileSize = 64 * 1024;

// The input fields fill the first items, the five codes the last; the lines hold 8, 10 and 5.
constexpr std::size_t kFieldItems = kInputFields.size();
constexpr std::size_t kItems = kFieldItems + std::tuple_size_v<decltype(DesignFile::codes)>;
constexpr std::array<std::size_t, 2> kLineEndsAfter{8, 18};
static_assert(kItems == 23);

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// ---- classic Basic input ----

struct Field {
    std::string text;
    bool quoted = false;
    bool cut = false;  // the file ends inside it: a quote never closed, or nothing after a comma
};

// Splits the text into fields: commas and line ends separate fields, a quoted field ends at
// the next quote (commas and blanks inside belong to it, whatever follows up to the next
// separator is dropped), blanks around an unquoted field are dropped.
std::vector<Field> basicFields(std::string_view s) {
    std::vector<Field> fields;
    std::size_t i = 0;
    bool lineStart = true;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto lineEnd = [&](std::size_t k) { return s[k] == '\n' || s[k] == '\r'; };
    while (i < s.size()) {
        while (i < s.size() && blank(s[i])) ++i;
        if (i >= s.size()) break;
        Field f;
        if (s[i] == '"') {
            f.quoted = true;
            std::size_t close = s.find('"', i + 1);
            if (close == std::string_view::npos) {
                close = s.size();
                f.cut = true;
            }
            f.text = std::string(s.substr(i + 1, close - i - 1));
            i = close < s.size() ? close + 1 : close;
            while (i < s.size() && s[i] != ',' && !lineEnd(i)) ++i;
        } else {
            std::size_t start = i;
            while (i < s.size() && s[i] != ',' && !lineEnd(i)) ++i;
            std::size_t end = i;
            while (end > start && blank(s[end - 1])) --end;
            f.text = std::string(s.substr(start, end - start));
        }
        // The separator: a comma, or a line end (CR LF, LF or a lone CR).
        bool comma = false;
        if (i < s.size()) {
            if (s[i] == ',') {
                comma = true;
                ++i;
            } else {
                if (s[i] == '\r') ++i;
                if (i < s.size() && s[i] == '\n') ++i;
            }
        }
        // A blank line holds no field.
        bool blankLine = lineStart && !comma && !f.quoted && f.text.empty();
        if (!blankLine) fields.push_back(std::move(f));
        lineStart = !comma;
        // A comma promises a field: the end of the file right after it means the file was cut.
        if (comma) {
            std::size_t k = i;
            while (k < s.size() && blank(s[k])) ++k;
            if (k >= s.size()) fields.push_back(Field{{}, false, true});
        }
    }
    return fields;
}

}  // namespace

std::string prepareSave(DesignRecord& r, const FormInputs& f, DesignFile& out) {
    for (const InputField& field : kInputFields) copyField(field, f, r);

    // The first list without a choice stops the save.
    for (const ListField& list : kListFields)
        if (chosen(list, f) < 0) return list.missing;

    out.values = r;
    for (const ListField& list : kListFields)
        out.codes[static_cast<std::size_t>(list.codePosition)] = list.fileText(chosen(list, f));
    out.codes[kCodeCodePosition] = designCode(f.code).fileText;
    out.codes[static_cast<std::size_t>(kRoofRestraint.codePosition)] =
        f.Check1 ? kRoofRestraint.checkedText : kRoofRestraint.uncheckedText;
    return {};
}

std::string proposedFileName(std::string_view text1) {
    if (text1.substr(0, 4) == "****") text1.remove_prefix(4);
    return std::string(text1);
}

FileOutcome designFileBytes(const DesignFile& file, std::string& bytes) {
    for (const InputField& field : kInputFields) {
        if (field.numeric()) continue;
        const std::string text = field.shown(file.values);
        // The write form has no escape for a quote: it would end the field early and shift
        // every later field when the file is read back.
        if (text.find('"') != std::string::npos)
            return {false, std::string(field.label) + "中含有双引号(\")，该字符无法保存到设计文件中，请删除后重新保存!"};
        if (!common::utf8ToGbk(text))
            return {false, std::string(field.label) + "中含有无法保存的字符，请修改后重新保存!"};
    }
    for (const std::string& code : file.codes)
        if (code.find('"') != std::string::npos) return {false, "设计文件的选项代码中含有双引号，无法保存!"};
    for (const InputField& field : kInputFields)
        if (field.numeric() && !std::isfinite(field.value(file.values)))
            return {false, "设计数据中含有超出数值范围的数值，无法保存!"};

    std::array<std::string, kItems> items;
    for (const InputField& field : kInputFields) {
        // A 32-bit number is written so that it opens showing what the window showed.
        const std::string text = field.member.bits32 ? common::toSavedText(file.values.*field.member.bits32)
                                                     : field.shown(file.values);
        items[static_cast<std::size_t>(field.filePosition)] = field.numeric() ? text : quoted(text);
    }
    for (std::size_t k = 0; k < file.codes.size(); ++k) items[kFieldItems + k] = quoted(file.codes[k]);

    std::string text;
    for (std::size_t k = 0; k < kItems; ++k) {
        text += items[k];
        const bool lineEnd = k + 1 == kItems || std::find(kLineEndsAfter.begin(), kLineEndsAfter.end(), k + 1) !=
                                                     kLineEndsAfter.end();
        text += lineEnd ? "\r\n" : ",";
    }

    std::optional<std::string> gbk = common::utf8ToGbk(text);
    if (!gbk) return {false, "设计数据中含有无法保存的字符，请修改后重新保存!"};
    bytes = std::move(*gbk);
    return {true, {}};
}

FileOutcome writeDesignFile(const std::string& path, const DesignFile& file) {
    std::string bytes;
    FileOutcome content = designFileBytes(file, bytes);
    if (!content.ok) return content;

    const common::FileWrite written = common::writeFileAtomically(path, bytes);
    if (!written.ok) return {false, "无法保存设计文件" + path + "：" + written.reason + "。"};
    return {true, {}};
}

ReadOutcome parseDesignFile(std::string_view bytes) {
    const std::string notADesign = "该文件不是有效的设计文件(*.in)，设计数据没有改变。";
    if (bytes.size() > kMaxFileSize) return {std::nullopt, notADesign};
    if (bytes.find('\0') != std::string_view::npos) return {std::nullopt, notADesign};
    std::optional<std::string> text = common::gbkToUtf8(bytes);
    if (!text) return {std::nullopt, "该文件含有无法识别的字符(不是GBK编码)，设计数据没有改变。"};

    std::vector<Field> f = basicFields(*text);
    for (std::size_t k = 0; k < f.size() && k < kItems; ++k)
        if (f[k].cut) return {std::nullopt, "设计文件不完整(文件在第" + std::to_string(k + 1) + "项中间结束)，设计数据没有改变。"};
    if (f.size() < kItems)
        return {std::nullopt, "设计文件的数据不完整(应有" + std::to_string(kItems) + "项，只读到" + std::to_string(f.size()) + "项)，设计数据没有改变。"};

    // Items are checked in file order, so the message names the first one that is no number.
    DesignFile d;
    std::string bad;
    for (std::size_t k = 0; k < kFieldItems; ++k) {
        const InputField& field = fieldAtFilePosition(static_cast<int>(k));
        if (!field.numeric()) {
            field.store(d.values, f[k].text);
            continue;
        }
        const common::WholeNumber typed = common::readFieldNumber(f[k].text);
        const std::optional<double> kept =
            typed.ok() && !f[k].quoted ? field.narrow(typed.value) : std::optional<double>();
        if (!kept && bad.empty()) bad = field.label;
        field.store(d.values, kept.value_or(0));
    }
    for (std::size_t k = 0; k < d.codes.size(); ++k) d.codes[k] = f[kFieldItems + k].text;
    if (!bad.empty()) return {std::nullopt, "设计文件中“" + bad + "”一项不是有效的数值，设计数据没有改变。"};
    return {std::move(d), {}};
}

ReadOutcome readDesignFile(const std::string& path) {
    const std::string failed = "无法读取设计文件" + path + "：";
    std::FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return {std::nullopt, failed + common::fileReadErrorText(errno)};
    std::string bytes;
    char buf[8192];
    bool tooBig = false;
    int err = 0;
    for (;;) {
        std::size_t n = std::fread(buf, 1, sizeof buf, fp);
        bytes.append(buf, n);
        if (bytes.size() > kMaxFileSize) {
            tooBig = true;
            break;
        }
        if (n < sizeof buf) {
            if (std::ferror(fp)) err = errno ? errno : EIO;
            break;
        }
    }
    std::fclose(fp);
    if (err) return {std::nullopt, failed + common::fileReadErrorText(err)};
    if (tooBig) return {std::nullopt, "该文件不是有效的设计文件(*.in)，设计数据没有改变。"};
    return parseDesignFile(bytes);
}

void applyDesignFile(const DesignFile& d, DesignRecord& r, FormInputs& form) {
    static_cast<InputValues&>(r) = d.values;
    for (const InputField& field : kInputFields) form.text(field) = field.shown(r);

    // A list takes the entry its code names; a code no entry has leaves the choice as it was,
    // but for the steel, where anything but the first grade's code is the second grade.
    for (const ListField& list : kListFields) {
        const std::string& code = d.codes[static_cast<std::size_t>(list.codePosition)];
        if (&list == &kSteelList) form.*list.choice = code == list.fileText(0) ? 0 : 1;
        for (int k = 0; k < static_cast<int>(list.count); ++k)
            if (code == list.fileText(k)) form.*list.choice = k;
    }
    if (const DesignCodeRow* code = designCodeOfFile(d.codes[kCodeCodePosition])) form.code = code->code;
    form.Check1 = d.codes[static_cast<std::size_t>(kRoofRestraint.codePosition)] == kRoofRestraint.checkedText;
}

}  // namespace morvane
