#include "morvane/engine/design_file.h"

#include "common/gbk.h"
#include "common/numtext.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace morvane {
namespace {

// A design file is three short lines; anything much larger is not one.
constexpr std::size_t kMaxFileSize = 64 * 1024;

const char* const kTextLabels[3] = {"工程名称", "工程编号", "设计时间"};

bool fitsFloat(double v) { return v >= -double(FLT_MAX) && v <= double(FLT_MAX); }

float leading32(const std::string& text) {
    common::NumberReading r = common::readLeadingNumber(text);
    if (r.overflow || !fitsFloat(r.value)) return 0.0f;
    return static_cast<float>(r.value);
}

double leading64(const std::string& text) {
    common::NumberReading r = common::readLeadingNumber(text);
    return r.overflow ? 0.0 : r.value;
}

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

std::string prepareSave(DesignInput& r, const FormInputs& f, bool optcode1, bool check1, DesignFile& out) {
    r.projectname = f.text1;
    r.projectcode = f.text2;
    r.projecttime = f.text3;
    r.h = leading32(f.text4);
    r.b = leading32(f.text5);
    r.a = leading32(f.text6);
    r.t = leading32(f.text7);
    r.kwindload = leading64(f.text8);
    r.windhigh = leading32(f.text9);
    r.windstyle = leading64(f.text10);
    r.Morvanelength = leading32(f.text11);
    r.Morvanebay = leading64(f.text12);
    r.degree = leading32(f.text13);
    r.kdeadload = leading64(f.Text14);
    r.kliveload = leading64(f.Text15);
    r.ksnowload = leading64(f.Text16);
    r.kdurtload = leading64(f.Text17);
    r.kshigongload = leading64(f.Text18);

    // The first list without a choice stops the save; errstr only carries the message to the box.
    if (f.Combo1 < 0 || f.Combo1 > 1) r.errstr = "请输入钢材型号!";
    else if (f.Combo2 < 0 || f.Combo2 > 2) r.errstr = "请输入挠度限值!";
    else if (f.Combo3 < 0 || f.Combo3 > 2) r.errstr = "请输入拉条数量!";
    if (!r.errstr.empty()) {
        std::string message = r.errstr;
        r.errstr.clear();
        return message;
    }

    out.projectname = r.projectname;
    out.projectcode = r.projectcode;
    out.projecttime = r.projecttime;
    out.h = r.h;
    out.b = r.b;
    out.a = r.a;
    out.t = r.t;
    out.degree = r.degree;
    out.kdeadload = r.kdeadload;
    out.kliveload = r.kliveload;
    out.ksnowload = r.ksnowload;
    out.kdurtload = r.kdurtload;
    out.kshigongload = r.kshigongload;
    out.kwindload = r.kwindload;
    out.windhigh = r.windhigh;
    out.windstyle = r.windstyle;
    out.Morvanelength = r.Morvanelength;
    out.Morvanebay = r.Morvanebay;
    out.codes = {kSteelCodes[f.Combo1], kDeflectionLimits[f.Combo2], kSagRods[f.Combo3],
                 optcode1 ? kCodeName1 : kCodeName2, check1 ? kRestrained : kNotRestrained};
    return {};
}

std::string proposedFileName(std::string_view text1) {
    if (text1.substr(0, 4) == "****") text1.remove_prefix(4);
    return std::string(text1);
}

FileOutcome designFileBytes(const DesignFile& file, std::string& bytes) {
    const std::string* texts[3] = {&file.projectname, &file.projectcode, &file.projecttime};
    for (int k = 0; k < 3; ++k) {
        // The write form has no escape for a quote: it would end the field early and shift
        // every later field when the file is read back.
        if (texts[k]->find('"') != std::string::npos)
            return {false, std::string(kTextLabels[k]) + "中含有双引号(\")，该字符无法保存到设计文件中，请删除后重新保存!"};
        if (!common::utf8ToGbk(*texts[k]))
            return {false, std::string(kTextLabels[k]) + "中含有无法保存的字符，请修改后重新保存!"};
    }
    for (const std::string& code : file.codes)
        if (code.find('"') != std::string::npos) return {false, "设计文件的选项代码中含有双引号，无法保存!"};

    const double numbers[] = {file.h, file.b, file.a, file.t, file.degree, file.kdeadload, file.kliveload,
                              file.ksnowload, file.kdurtload, file.kshigongload, file.kwindload, file.windhigh,
                              file.windstyle, file.Morvanelength, file.Morvanebay};
    for (double v : numbers)
        if (!std::isfinite(v)) return {false, "设计数据中含有超出数值范围的数值，无法保存!"};

    using common::toText;
    std::string text;
    text += quoted(file.projectname) + "," + quoted(file.projectcode) + "," + quoted(file.projecttime) + "," +
            toText(file.h) + "," + toText(file.b) + "," + toText(file.a) + "," + toText(file.t) + "," +
            toText(file.degree) + "\r\n";
    text += toText(file.kdeadload) + "," + toText(file.kliveload) + "," + toText(file.ksnowload) + "," +
            toText(file.kdurtload) + "," + toText(file.kshigongload) + "," + toText(file.kwindload) + "," +
            toText(file.windhigh) + "," + toText(file.windstyle) + "," + toText(file.Morvanelength) + "," +
            toText(file.Morvanebay) + "\r\n";
    for (int k = 0; k < 5; ++k) {
        if (k) text += ',';
        text += quoted(file.codes[k]);
    }
    text += "\r\n";

    std::optional<std::string> gbk = common::utf8ToGbk(text);
    if (!gbk) return {false, "设计数据中含有无法保存的字符，请修改后重新保存!"};
    bytes = std::move(*gbk);
    return {true, {}};
}

FileOutcome writeDesignFile(const std::string& path, const DesignFile& file) {
    std::string bytes;
    FileOutcome content = designFileBytes(file, bytes);
    if (!content.ok) return content;

    const std::string failed = "无法保存设计文件" + path + "：";
    // Replace what the name points to, and keep the permissions an existing file has.
    std::string target = path;
    mode_t mode = 0;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return {false, failed + "该名称不是一个普通文件。"};
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string tmp = target + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return {false, failed + std::strerror(errno)};
    bool ok = true;
    int err = 0;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (ok && left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            err = errno;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fchmod(fd, mode) != 0) { ok = false; err = errno; }
    if (ok && ::fsync(fd) != 0) { ok = false; err = errno; }
    if (::close(fd) != 0 && ok) { ok = false; err = errno; }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) { ok = false; err = errno; }
    if (!ok) {
        ::unlink(tmp.c_str());
        return {false, failed + std::strerror(err ? err : EIO)};
    }
    return {true, {}};
}

ReadOutcome parseDesignFile(std::string_view bytes) {
    const std::string notADesign = "该文件不是有效的设计文件(*.in)，设计数据没有改变。";
    if (bytes.size() > kMaxFileSize) return {std::nullopt, notADesign};
    if (bytes.find('\0') != std::string_view::npos) return {std::nullopt, notADesign};
    std::optional<std::string> text = common::gbkToUtf8(bytes);
    if (!text) return {std::nullopt, "该文件含有无法识别的字符(不是GBK编码)，设计数据没有改变。"};

    std::vector<Field> f = basicFields(*text);
    for (std::size_t k = 0; k < f.size() && k < 23; ++k)
        if (f[k].cut) return {std::nullopt, "设计文件不完整(文件在第" + std::to_string(k + 1) + "项中间结束)，设计数据没有改变。"};
    if (f.size() < 23)
        return {std::nullopt, "设计文件的数据不完整(应有23项，只读到" + std::to_string(f.size()) + "项)，设计数据没有改变。"};

    static const char* const kNames[23] = {
        "工程名称", "工程编号", "设计时间", "截面高h", "翼缘宽b", "自由翼缘a", "檩条板厚t", "屋面坡度i",
        "屋面恒载", "屋面活载", "雪荷载", "积灰荷载", "施工荷载", "基本风压值", "风压高度变化系数",
        "风载体型系数", "檩条跨度", "檩条间距", "钢材型号", "挠度限值", "拉条数量", "设计规范", "侧向失稳"};
    std::string bad;
    auto num64 = [&](int k) -> double {
        std::optional<double> v = numberAsWhole(f[k].text);
        if (!v || f[k].quoted) {
            if (bad.empty()) bad = kNames[k];
            return 0;
        }
        return *v;
    };
    auto num32 = [&](int k) -> float {
        double v = num64(k);
        if (!fitsFloat(v)) {
            if (bad.empty()) bad = kNames[k];
            return 0;
        }
        return static_cast<float>(v);
    };

    DesignFile d;
    d.projectname = f[0].text;
    d.projectcode = f[1].text;
    d.projecttime = f[2].text;
    d.h = num32(3);
    d.b = num32(4);
    d.a = num32(5);
    d.t = num32(6);
    d.degree = num32(7);
    d.kdeadload = num64(8);
    d.kliveload = num64(9);
    d.ksnowload = num64(10);
    d.kdurtload = num64(11);
    d.kshigongload = num64(12);
    d.kwindload = num64(13);
    d.windhigh = num32(14);
    d.windstyle = num64(15);
    d.Morvanelength = num32(16);
    d.Morvanebay = num64(17);
    for (int k = 0; k < 5; ++k) d.codes[k] = f[18 + k].text;
    if (!bad.empty()) return {std::nullopt, "设计文件中“" + bad + "”一项不是有效的数值，设计数据没有改变。"};
    return {std::move(d), {}};
}

ReadOutcome readDesignFile(const std::string& path) {
    const std::string failed = "无法读取设计文件" + path + "：";
    std::FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return {std::nullopt, failed + std::strerror(errno)};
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
    if (err) return {std::nullopt, failed + std::strerror(err)};
    if (tooBig) return {std::nullopt, "该文件不是有效的设计文件(*.in)，设计数据没有改变。"};
    return parseDesignFile(bytes);
}

void applyDesignFile(const DesignFile& d, DesignInput& r, FormInputs& form, bool& optcode1, bool& check1) {
    using common::toText;
    r.projectname = d.projectname;
    r.projectcode = d.projectcode;
    r.projecttime = d.projecttime;
    r.h = d.h;
    r.b = d.b;
    r.a = d.a;
    r.t = d.t;
    r.degree = d.degree;
    r.kdeadload = d.kdeadload;
    r.kliveload = d.kliveload;
    r.ksnowload = d.ksnowload;
    r.kdurtload = d.kdurtload;
    r.kshigongload = d.kshigongload;
    r.kwindload = d.kwindload;
    r.windhigh = d.windhigh;
    r.windstyle = d.windstyle;
    r.Morvanelength = d.Morvanelength;
    r.Morvanebay = d.Morvanebay;

    form.text1 = r.projectname;
    form.text2 = r.projectcode;
    form.text3 = r.projecttime;
    form.text4 = toText(r.h);
    form.text5 = toText(r.b);
    form.text6 = toText(r.a);
    form.text7 = toText(r.t);
    form.text8 = toText(r.kwindload);
    form.text9 = toText(r.windhigh);
    form.text10 = toText(r.windstyle);
    form.text11 = toText(r.Morvanelength);
    form.text12 = toText(r.Morvanebay);
    form.text13 = toText(r.degree);
    form.Text14 = toText(r.kdeadload);
    form.Text15 = toText(r.kliveload);
    form.Text16 = toText(r.ksnowload);
    form.Text17 = toText(r.kdurtload);
    form.Text18 = toText(r.kshigongload);

    form.Combo1 = d.codes[0] == kSteelCodes[0] ? 0 : 1;
    for (int k = 0; k < 3; ++k)
        if (d.codes[1] == kDeflectionLimits[k]) form.Combo2 = k;
    static const double kMub[3] = {1.0, 0.5, 0.33};
    for (int k = 0; k < 3; ++k) {
        if (d.codes[2] == kSagRods[k]) {
            form.Combo3 = k;
            r.mub = kMub[k];
        }
    }
    if (d.codes[3] == kCodeName1) optcode1 = true;
    else if (d.codes[3] == kCodeName2) optcode1 = false;
    check1 = d.codes[4] == kRestrained;
}

}  // namespace morvane
