/*
 * Runs the unit-convert command: it sorts the arguments into options and positionals, then lists
 * the catalogue, converts an integer between bases or converts a value between units. Unit names
 * are looked up by display text or bracketed symbol over all quantities, and a value is computed
 * only when the two names share exactly one quantity and each denotes one entry in it. The
 * arithmetic is left to the converter and form types the windows use, so odd input gives the same
 * result here as there. Results go to out and complaints to err, and the helpers return the exit
 * status that is passed straight back to the caller.
 */
#include "unit/cli.h"

#include "common/console.h"
#include "common/numtext.h"
#include "common/version.h"
#include "unit/conversion.h"
#include "unit/jinzhi.h"
#include "unit/modmain.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace unit {
namespace {

// Goes to out when asked for and to err on misuse. The range 0–31 and the four bases are written
// out by hand, while the code takes them from kCategoryCount and baseOfIndex, so a change there
// needs one here.
const char* const kUsage =
    "用法：\n"
    "  unit-convert [--] 数值 原单位 目标单位\n"
    "  unit-convert --list [物理量]\n"
    "  unit-convert --base 原进制 目标进制 [--] 文本\n"
    "单位：完整名称（如 \"英尺(ft)\"），或括号内的符号（如 ft），在该物理量中唯一即可；\n"
    "      两个物理量共有的单位前写物理量，如 \"电流:A\"。\n"
    "物理量：名称（如 长度）或序号 0–31。进制：10、8、16、2。\n"
    "以 \"-\" 开头的数值或文本写在 \"--\" 之后。\n"
    "数值像窗口一样按开头的数计算（\"12abc\" 按 12，\"abc\" 按 0）；不是完整的数时仍输出结果，\n"
    "并在标准错误上说明按什么计算，退出状态为 1。\n"
    "  unit-convert --version   显示版本。\n"
    "退出状态：0 完成；1 结果超出范围，数值不是完整的数（按开头的数计算，仍输出结果），\n"
    "          或进制文本不是该进制的 32 位整数（按 0 处理，仍输出结果）；\n"
    "          2 用法错误，单位不认识、不唯一或不属于同一物理量（说明中列出可选的单位），\n"
    "            或结果无法写到标准输出。\n";

// The symbols of a display text: what stands inside its closing brackets, whole and split at
// "、" and ",", so that "巴(bar、b)" answers to "bar、b", "bar" and "b".
std::vector<std::string> symbolsOf(std::string_view text) {
    std::vector<std::string> symbols;
    if (text.empty() || text.back() != ')') return symbols;
    // The last "(" counts, so earlier brackets in a name are ignored. In "英尺(ft)" it stands at
    // byte 6 of 10, and 10 - 6 - 2 = 2 bytes are taken: "ft".
    std::size_t open = text.rfind('(');
    if (open == std::string_view::npos) return symbols;
    std::string inside(text.substr(open + 1, text.size() - open - 2));
    symbols.push_back(inside);
    std::string part;
    auto flush = [&] {
        // With no separator the only part equals the whole text, which is already in the list;
        // this keeps "ft" from being entered twice. Empty parts are dropped.
        if (!part.empty() && part != inside) symbols.push_back(part);
        part.clear();
    };
    for (std::size_t i = 0; i < inside.size();) {
        // "、" takes three bytes in UTF-8, hence the length compared and the step. Other characters
        // are copied byte by byte, and a match cannot begin in the middle of one.
        if (inside.compare(i, 3, "、") == 0) {
            flush();
            i += 3;
        } else if (inside[i] == ',') {
            flush();
            i += 1;
        } else {
            part += inside[i++];
        }
    }
    // The last part has no separator after it to flush it.
    flush();
    return symbols;
}

// The positions in a quantity that a name denotes: its display text, else its symbol.
std::vector<int> positionsOf(const UnitCategory& category, const std::string& name) {
    std::vector<int> exact, bySymbol;
    for (std::size_t i = 0; i < category.entries.size(); ++i) {
        const UnitEntry& e = category.entries[i];
        if (e.text == name) exact.push_back(static_cast<int>(i));
        for (const std::string& s : symbolsOf(e.text))
            if (s == name) bySymbol.push_back(static_cast<int>(i));
    }
    // A full display text wins over symbols, so spelling a unit out gets round a symbol that
    // several entries share. More than one position is left for convertUnits to refuse.
    return exact.empty() ? bySymbol : exact;
}

std::string lower(std::string s) {
    // tolower takes only unsigned char values or EOF, and the bytes of Chinese text are negative
    // where char is signed, so the cast is needed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A name as messages quote it; what the user typed is shown, not obeyed by the terminal.
std::string quoted(std::string_view s) {
    std::string q;
    q.reserve(s.size() + 2);
    q.append(1, '"').append(common::escapeControls(s)).append(1, '"');
    return q;
}

std::string joined(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items) {
        if (!s.empty()) s += "、";
        s += i;
    }
    return s;
}

// Units a user may have meant by an unknown name: texts holding it, symbols equal up to case.
std::vector<std::string> nearUnits(const std::string& name) {
    std::vector<std::string> near;
    const std::string wanted = lower(name);
    for (const UnitCategory& c : catalogue()) {
        for (const UnitEntry& e : c.entries) {
            // An empty name is found in every text and would list the whole catalogue, hence the
            // first test.
            bool hit = !name.empty() && e.text.find(name) != std::string_view::npos;
            // Lookup proper minds case, so "FT" does not find "英尺(ft)"; here it brings that unit
            // up as a suggestion.
            for (const std::string& s : symbolsOf(e.text)) hit = hit || lower(s) == wanted;
            if (hit) near.push_back(std::string(c.caption) + "：" + quoted(e.text));
        }
    }
    return near;
}

std::optional<int> quantityIndex(const std::string& name) {
    for (int i = 0; i < kCategoryCount; ++i) {
        // The number must be written just as to_string writes it: "3" is taken, "03" is not.
        if (catalogue()[i].caption == name || std::to_string(i) == name) return i;
    }
    return std::nullopt;
}

std::string allQuantities() {
    std::vector<std::string> names;
    for (const UnitCategory& c : catalogue()) names.emplace_back(c.caption);
    return joined(names);
}

int unknownUnit(const std::string& name, std::ostream& err) {
    err << "unit-convert：未知单位 " << quoted(name) << "。";
    std::vector<std::string> near = nearUnits(name);
    if (near.empty())
        err << "用 unit-convert --list 查看各物理量的单位。\n";
    else
        err << "可选：" << joined(near) << "\n";
    return kExitUsage;
}

// A unit as given: "英尺(ft)", "ft", or with its quantity in front, "电流:A" (for a text that
// two quantities share).
struct UnitName {
    // Empty when no quantity was given, in which case fits accepts every one. Lookups use name,
    // while messages quote given, the text as typed.
    std::optional<int> quantity;
    std::string name;
    std::string given;
    bool fits(int category) const { return !quantity || *quantity == category; }
};

UnitName unitName(const std::string& given) {
    for (std::string_view colon : {std::string_view(":"), std::string_view("：")}) {
        std::size_t at = given.find(colon);
        if (at == std::string::npos) continue;
        // Splits only when the part before the first colon is a known quantity, by name or number:
        // "电流:A" gives that quantity and "A". Otherwise the whole text stays the name. The step is
        // colon.size() because the full-width colon is three bytes long.
        if (std::optional<int> q = quantityIndex(given.substr(0, at))) return {q, given.substr(at + colon.size()), given};
    }
    return {std::nullopt, given, given};
}

// Honours a quantity written in front, so a unit that exists only in some other quantity gives an
// empty list and is reported as unknown.
std::vector<std::string> quantitiesOf(const UnitName& u) {
    std::vector<std::string> found;
    for (int i = 0; i < kCategoryCount; ++i)
        if (u.fits(i) && !positionsOf(catalogue()[i], u.name).empty()) found.emplace_back(catalogue()[i].caption);
    return found;
}

int convertUnits(const std::string& value, const UnitName& from, const UnitName& to, std::ostream& out,
                 std::ostream& err) {
    struct Match {
        int category;
        std::vector<int> from, to;
    };
    std::vector<Match> matches;
    for (int i = 0; i < kCategoryCount; ++i) {
        if (!from.fits(i) || !to.fits(i)) continue;
        // Both names are looked up in the same quantity, and the match is kept only if each has at
        // least one position; the calls to front() below rely on that.
        Match m{i, positionsOf(catalogue()[i], from.name), positionsOf(catalogue()[i], to.name)};
        if (!m.from.empty() && !m.to.empty()) matches.push_back(m);
    }
    if (matches.empty()) {
        // No shared quantity has two causes: a name found nowhere, reported first for the source
        // unit, or two known units of different kinds.
        std::vector<std::string> fromIn = quantitiesOf(from), toIn = quantitiesOf(to);
        if (fromIn.empty()) return unknownUnit(from.given, err);
        if (toIn.empty()) return unknownUnit(to.given, err);
        err << "unit-convert：" << quoted(from.given) << "（" << joined(fromIn) << "）与 " << quoted(to.given) << "（"
            << joined(toIn) << "）不属于同一物理量。\n";
        return kExitUsage;
    }
    if (matches.size() > 1) {
        std::vector<std::string> names;
        for (const Match& m : matches) {
            const UnitCategory& c = catalogue()[m.category];
            names.push_back(std::string(c.caption) + "（" + quoted(c.entries[m.from.front()].text) + " → " +
                            quoted(c.entries[m.to.front()].text) + "）");
        }
        err << "unit-convert：" << quoted(from.given) << " 与 " << quoted(to.given) << " 可属于多个物理量：" << joined(names)
            << "。请在单位前写出物理量，如 " << quoted(std::string(catalogue()[matches.front().category].caption) + ":" + from.name)
            << "。\n";
        return kExitUsage;
    }
    const Match& m = matches.front();
    const UnitCategory& category = catalogue()[m.category];
    for (const auto& [name, positions] : {std::pair{from.given, m.from}, std::pair{to.given, m.to}}) {
        // The quantity is settled by now, but a symbol may still belong to several of its entries;
        // computing with the first would be a guess, so the candidates are listed instead.
        if (positions.size() > 1) {
            std::vector<std::string> names;
            for (int p : positions) names.push_back(quoted(category.entries[p].text));
            err << "unit-convert：" << quoted(name) << " 在" << category.caption << "中不唯一：" << joined(names)
                << "\n";
            return kExitUsage;
        }
    }
    Converter converter;
    const std::int16_t index = static_cast<std::int16_t>(m.category);
    // The positions count entries of this quantity, so it has to be selected before recompute is
    // given them.
    converter.SelectCategory(index);
    double baseValue = 0;
    std::string text = recompute(converter, value, m.from.front(), m.to.front(), baseValue);
    // Written before the text is checked, so a doubtful value still yields its result on out:
    // "12abc" prints the result for 12, then the note on err, and returns kExitNoNumber.
    out << text << "\n";
    // The window computes from the number a text starts with ("abc" is 0, "12abc" 12, "1,5" 1)
    // and shows no doubt; a script is told when that is not the whole text.
    if (!common::readFieldNumber(value).ok()) {
        const common::NumberReading leading = common::readLeadingNumber(value);
        // When the leading number itself overflows there is no value to quote, so the note is left
        // out and the last line decides the status from the result text.
        if (!leading.overflow) {
            err << "unit-convert：" << quoted(value) << " 不是完整的数，按 " << common::toText(leading.value) << " 计算。\n";
            return kExitNoNumber;
        }
    }
    return text == common::kOutOfRange ? kExitNoNumber : kExitOk;
}

int list(const std::vector<std::string>& positional, std::ostream& out, std::ostream& err) {
    if (positional.size() > 1) {
        err << kUsage;
        return kExitUsage;
    }
    if (positional.empty()) {
        // Without an argument, each line holds a quantity's number, caption and count of units;
        // the number can be given back to --list or put before a colon in a unit.
        for (int i = 0; i < kCategoryCount; ++i)
            out << i << "\t" << catalogue()[i].caption << "\t" << catalogue()[i].entries.size() << "\n";
        return kExitOk;
    }
    std::optional<int> index = quantityIndex(positional.front());
    if (!index) {
        err << "unit-convert：未知物理量 " << quoted(positional.front()) << "。可选：" << allQuantities() << "\n";
        return kExitUsage;
    }
    // Each unit's exact display text comes first on its line, ready to be used as a unit name.
    for (const UnitEntry& e : catalogue()[*index].entries) out << e.text << "\t" << common::toText(e.factor()) << "\n";
    return kExitOk;
}

std::optional<std::int16_t> baseOf(const std::string& text) {
    for (int i = 0; i < 4; ++i)
        if (std::to_string(baseOfIndex(i)) == text) return baseOfIndex(i);
    return std::nullopt;
}

int convertBase(const std::vector<std::string>& positional, std::ostream& out, std::ostream& err) {
    if (positional.size() != 3) {
        err << kUsage;
        return kExitUsage;
    }
    std::optional<std::int16_t> from = baseOf(positional[0]), to = baseOf(positional[1]);
    // Both bases are checked before either optional is read below; reading an empty one is
    // undefined.
    for (const auto& [given, base] : {std::pair{positional[0], from}, std::pair{positional[1], to}}) {
        if (!base) {
            err << "unit-convert：未知进制 " << quoted(given) << "。可选：10、8、16、2\n";
            return kExitUsage;
        }
    }
    // The number-base window with the text in its input as if typed before the bases were
    // chosen (its typing limit never cuts a text already there).
    JinzhiForm form;
    form.state.inBase = *from;
    form.state.outBase = *to;
    form.txtInput = positional[2];
    // Fills txtOutput from txtInput and may rewrite txtInput, which the comparison below depends
    // on.
    form.ReadInput();
    out << form.txtOutput << "\n";
    // The window resets a text it cannot read to "0"; "0" itself always reads.
    if (form.txtInput != positional[2]) {
        err << "unit-convert：" << quoted(positional[2]) << " 不是 " << *from << " 进制的 32 位整数，按 0 处理。\n";
        return kExitNoNumber;
    }
    return kExitOk;
}

}  // namespace

int runUnitConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool listMode = false, baseMode = false, optionsEnded = false;
    std::vector<std::string> positional;
    // Options are recognised anywhere before "--", even between positionals. After it everything
    // is positional, a second "--" included, so "-- -5 ft m" converts -5.
    for (const std::string& a : args) {
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (a == "--help" || a == "-h")) {
            // Returns at once, so later arguments are not looked at; an unknown option standing
            // earlier has already ended the run.
            out << kUsage;
            return kExitOk;
        } else if (!optionsEnded && a == "--version") {
            out << common::versionText("unit-convert");
            return kExitOk;
        } else if (!optionsEnded && a == "--list") {
            listMode = true;
        } else if (!optionsEnded && a == "--base") {
            baseMode = true;
        } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            // A negative number such as "-5" lands here, which is why the message points to "--".
            // A lone "-" is a single character and passes as a positional.
            err << "unit-convert：未知选项 " << quoted(a) << "。以 \"-\" 开头的数值请写在 \"--\" 之后。\n" << kUsage;
            return kExitUsage;
        } else {
            positional.push_back(a);
        }
    }
    if (listMode && baseMode) {
        err << "unit-convert：--list 与 --base 不能同时使用。\n" << kUsage;
        return kExitUsage;
    }
    // list and convertBase check their own number of positionals; the count of three below is for
    // unit conversion only.
    if (listMode) return list(positional, out, err);
    if (baseMode) return convertBase(positional, out, err);
    if (positional.size() != 3) {
        err << kUsage;
        return kExitUsage;
    }
    return convertUnits(positional[0], unitName(positional[1]), unitName(positional[2]), out, err);
}

}  // namespace unit
