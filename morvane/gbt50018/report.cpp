// The report of a GB/T 50018-2025 purlin design, in the house style of the other two codes:
// numbered headings, each step as formula, substituted values and result, a verdict with the
// clause beside it. Every number is 64-bit and printed rounded to nearest: 2 decimals for loads,
// moments, stresses and lengths, 3 for coefficients, none for section moduli and moments of
// inertia. It words the design's record and nothing else: each branch as the calculation took
// it, each verdict and limit as the check was judged.
#include "morvane/gbt50018/design.h"

#include "morvane/core/verdict.h"

#include "common/numtext.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace morvane::gbt50018 {
namespace {

// Pairs a value with its print precision. Both stay unformatted until put(), and both belong to
// the key of the kept texts, so the same value at 2 and at 3 decimals counts as two different
// numbers.
struct Num {
    double v;
    int decimals;
};
Num n0(double v) { return {v, 0}; }
Num n1(double v) { return {v, 1}; }
Num n2(double v) { return {v, 2}; }
Num n3(double v) { return {v, 3}; }
// A value inside a formula: in brackets when it prints negative.
struct Bracketed {
    // The choice is made on the printed text, not on the sign of the value, so brackets appear
    // exactly when the rounded text starts with a minus: b2(-3.5) gives "(-3.50)", b2(3.5) gives
    // "3.50".
    Num n;
};
Bracketed b2(double v) { return {n2(v)}; }
Bracketed b3(double v) { return {n3(v)}; }
Bracketed b0(double v) { return {n0(v)}; }
// A limit of a table or a check as its number reads ("250", "200"): the very number judged by.
struct Limit {
    // Has no precision of its own, unlike Num, so that a limit is not padded with decimals it
    // never had.
    double v;
};

// A load combination's name, "荷载组合三".
struct Combo {
    // This is the combination's own number, counted from 1 as kLetter needs, and not a position in
    // an array.
    int index;
};
// A design section's name, "荷载组合三跨中截面".
struct SectionName {
    // Holds a reference, so it is meant to be built inside the argument list of a line() call and
    // to end with it.
    const DesignSection& s;
};
// The stress at a corner point, "σ7".
struct Point {
    Corner c;
};
// A numbered heading, "<十二>".
struct Heading {
    // Must be 1 to 99. A zero would print as an empty "<>", and 100 would index past the end of
    // kDigit.
    int n;
};

// 1 to 99 in Chinese numerals, as the headings <一>, <十二> count.
const char* const kDigit[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// The report's lines. Bytes go into a chunk of its own and on to the report a chunk at a time:
// most of a line is text written in the source, whose length its type gives, so copying it is
// a few moves instead of a call per piece.
class Text {
public:
    // Marks the entries empty. No Num asks for -1 decimals, so the comparison in number() cannot
    // match an entry before it is filled, and its other fields are not relied on until then.
    explicit Text(std::string& out) : s_(out) {
        for (Recent& r : recent_) r.decimals = -1;
    }
    // The report string must outlive this object. The flush also happens while a Stop unwinds, so
    // after a refused number the report still holds the text written up to that point.
    ~Text() { flush(); }
    // A copy would hold the same pending bytes and the same target, and both destructors would
    // append them.
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Writes the indent, then the pieces strictly from left to right, which the comma fold
    // guarantees, then CR LF. Each piece is dispatched by its static type to literal text or to
    // one of the put() overloads.
    template <class... Pieces>
    void line(int indent, const Pieces&... pieces) {
        // room() may flush and so reset used_, which is why the pointer is taken before used_ is
        // advanced.
        std::memset(room(static_cast<std::size_t>(indent)), ' ', static_cast<std::size_t>(indent));
        used_ += static_cast<std::size_t>(indent);
        (piece(pieces), ...);
        literal("\r\n");
    }
    void blank() { literal("\r\n"); }
    // Everything written so far is in the report.
    void flush() {
        // Resetting used_ makes a second flush append nothing, so the explicit flush in all() and
        // the one in the destructor do not double the text.
        s_.append(chunk_.data(), used_);
        used_ = 0;
    }

private:
    static constexpr std::size_t kChunk = 8192;

    // Room for n more bytes in the chunk (n at most kChunk).
    char* room(std::size_t n) {
        // used_ never exceeds kChunk, so the subtraction cannot wrap. With 8180 bytes used and 24
        // wanted, 12 remain: the chunk is flushed and the returned pointer is its start.
        if (kChunk - used_ < n) flush();
        return chunk_.data() + used_;
    }
    // Inline, so that a length known where the text is written makes the copy a few moves.
    [[gnu::always_inline]] void write(const char* p, std::size_t n) {
        // A piece larger than the chunk goes straight to the report, but only after the pending
        // bytes, or it would overtake the text before it.
        if (n > kChunk) {
            flush();
            s_.append(p, n);
            return;
        }
        std::memcpy(room(n), p, n);
        used_ += n;
    }
    // N counts the terminating zero, which must not reach the report.
    template <std::size_t N>
    [[gnu::always_inline]] void literal(const char (&p)[N]) {
        write(p, N - 1);
    }

    template <class Piece>
    void piece(const Piece& p) {
        // A string literal arrives here still as an array, so its length comes from the type. A
        // char array passed to line() must therefore be filled up to its final zero: a partly
        // filled buffer would be written with its tail. Text chosen at run time through a pointer
        // goes to put() and strlen instead.
        if constexpr (std::is_array_v<Piece>) {
            write(p, std::extent_v<Piece> - 1);
        } else {
            put(p);
        }
    }
    void put(std::string_view p) { write(p.data(), p.size()); }
    // The pointer must not be null. The name functions below return an empty string for an unknown
    // value for this reason.
    void put(const char* p) { write(p, std::strlen(p)); }
    void put(const std::string& p) { write(p.data(), p.size()); }
    void put(int v) {
        // Digits are made directly in the chunk. A 64-bit integer needs at most 20 characters with
        // its sign, so 24 always suffice, and used_ then moves by the characters really written.
        char* at = room(24);
        used_ += static_cast<std::size_t>(std::to_chars(at, at + 24, static_cast<long long>(v)).ptr - at);
    }
    void put(Limit l) {
        // Infinity and NaN end the report with a Stop, here as in number() and toShown(), so
        // neither can be printed as if it were a result.
        if (!std::isfinite(l.v)) throw Stop(kOutOfRange);
        std::string text;
        common::appendText(text, l.v);
        put(text);
    }
    // The view from number() points into recent_ or long_, never into the chunk, so the flush that
    // room() may do cannot invalidate it.
    void put(Num n) {
        const std::string_view v = number(n);
        // This must stay the same test as in number(). A longer text lives in long_, while a text
        // that passes lies in an entry with all 27 bytes readable, which the fixed-size copy below
        // depends on.
        if (v.size() > sizeof(Recent::text)) {
            put(v);
            return;
        }
        // A kept text is copied whole (its length is that of the entry) and counted by its own.
        std::memcpy(room(sizeof(Recent::text)), v.data(), sizeof(Recent::text));
        // For "1.50" the position moves by 4. The 23 filler bytes copied after it are overwritten
        // by the next piece, or left out by flush(), which takes used_ bytes.
        used_ += v.size();
    }
    void put(Bracketed t) {
        const std::string_view v = number(t.n);
        if (!v.empty() && v.front() == '-') {
            literal("(");
            put(v);
            literal(")");
        } else {
            put(v);
        }
    }
    void put(Combo c) {
        literal(kCombinationWord);
        put(combinationNumeral(c.index));
    }
    void put(SectionName n) {
        put(Combo{n.s.combination});
        put(sectionWord(n.s));
    }
    void put(Point p) {
        literal("σ");
        put(kCornerNames[p.c]);
    }
    void put(Heading h) {
        literal("<");
        // kDigit[0] is empty, so round tens need no case of their own: 7 gives 七, 10 gives 十, 12
        // gives 十二, 20 gives 二十 and 35 gives 三十五. From 10 to 19 no leading 一 is written.
        if (h.n < 10) {
            put(kDigit[h.n]);
        } else {
            if (h.n >= 20) put(kDigit[h.n / 10]);
            literal("十");
            put(kDigit[h.n % 10]);
        }
        literal(">");
    }
    // Catches types without an overload above at compile time. Without it a bare double would
    // silently convert to int and lose its decimals; now the caller has to choose n0 to n3, b0 to
    // b3 or Limit.
    template <class T>
    void put(const T&) = delete;

    // A formula line repeats the section's values (Ix, Iy, h/2, the moments) line after line: the
    // text of a recent value is kept and written again instead of being made anew.
    struct Recent {
        // The value is compared as a bit pattern, so 0.0 and -0.0 are kept apart and a hit means
        // exactly the same double.
        std::uint64_t bits;
        int decimals;  // -1: empty
        std::uint8_t length;
        // With the 8, 4 and 1 bytes before it, 27 characters fill the entry to 40 bytes without
        // padding.
        char text[27];
    };
    // The text of a number, valid until the next one.
    std::string_view number(Num n) {
        if (!std::isfinite(n.v)) throw Stop(kOutOfRange);
        const auto bits = std::bit_cast<std::uint64_t>(n.v);
        // The multiplication carries low bits upwards, and the index is taken from the top 8 bits
        // of the product. Its low bits would be useless: round values such as 2.0 and 4.0 differ
        // only in their high bits and would all fall on one entry. Adding the decimals spreads one
        // value printed at two precisions.
        const std::uint64_t mixed = (bits + static_cast<std::uint64_t>(n.decimals)) * 0x9E3779B97F4A7C15ull;
        Recent& r = recent_[mixed >> (64 - kRecentBits)];
        // Different numbers can share an entry, so both key parts are compared. On a mismatch the
        // new text simply replaces the old one; there is no probing, and a collision costs only a
        // new formatting.
        if (r.decimals != n.decimals || r.bits != bits) {
            std::string text = common::fixedText(n.v, n.decimals);
            // Beyond the room of an entry (some 10^24): made each time, not kept.
            if (text.size() > sizeof r.text) {
                // Keeps the text alive for the returned view. The entry is left as it was, so its
                // key and its text still belong together.
                long_ = std::move(text);
                return long_;
            }
            r.bits = bits;
            r.decimals = n.decimals;
            r.length = static_cast<std::uint8_t>(text.size());
            // put(Num) copies the whole array, so the bytes behind the text must be defined and
            // must not be left over from a longer earlier number.
            std::memset(r.text, 0, sizeof r.text);
            std::memcpy(r.text, text.data(), text.size());
        }
        return {r.text, r.length};
    }

    // 8 bits give 256 entries, which is also the range of the index computed in number().
    static constexpr int kRecentBits = 8;
    std::string& s_;
    // Between 0 and kChunk; only the first used_ bytes of chunk_ have meaning.
    std::size_t used_ = 0;
    std::array<char, kChunk> chunk_;
    std::array<Recent, std::size_t{1} << kRecentBits> recent_;
    std::string long_;
};

// Appended to a line whose check failed, so that failures can be found by scanning the line ends.
constexpr const char* kFailMark = "(**************)";
// Indexed by Combination::index, 1 to 7; the empty first entry only shifts the count.
const char* const kLetter[8] = {"", "A", "B", "C", "D", "E", "F", "G"};

// There is no default case, so a compiler can warn when a Plate is added. The return after the
// switch gives an empty name rather than a null pointer.
const char* plateName(Plate p) {
    switch (p) {
    case Plate::web: return "腹板";
    case Plate::topFlange: return "上翼缘";
    case Plate::bottomFlange: return "下翼缘";
    case Plate::topLip: return "上卷边";
    case Plate::bottomLip: return "下卷边";
    }
    return "";
}

const char* kindName(PlateKind k) {
    switch (k) {
    case PlateKind::stiffened: return "加劲板件";
    case PlateKind::partiallyStiffened: return "部分加劲板件";
    case PlateKind::unstiffened: return "非加劲板件";
    }
    return "";
}

// The stress symbols at a plate's two edges and the symbol of its width.
struct PlateSymbols {
    // a and b must follow the same edge order as sigmaA and sigmaB of PlateCalc, because plate()
    // prints them in pairs and picks the name of the larger stress by maxAtA.
    const char* a;
    const char* b;
    const char* width;
};
// Adjoining plates share a corner symbol: web and top flange meet at σ7, web and bottom flange at
// σ4, flanges and lips at σ8 and σ3. Swapping a pair here would put the right stress under the
// wrong name.
PlateSymbols symbols(Plate p) {
    switch (p) {
    case Plate::web: return {"σ7", "σ4", "h"};
    case Plate::topFlange: return {"σ7", "σ8", "b"};
    case Plate::bottomFlange: return {"σ4", "σ3", "b"};
    case Plate::topLip: return {"σ8", "σ9", "a"};
    case Plate::bottomLip: return {"σ3", "σ2", "a"};
    }
    return {"", "", ""};
}

// Walks through a finished Design and turns it into lines. It decides nothing about the structure:
// enums, flags and optionals stored by the calculation choose the wording, and Check objects
// supply the verdicts. The only state that changes is the text being written and the heading
// counter, which three of the five parts restart.
class Writer {
public:
    // The report is appended to, not replaced, hence the reserve on top of its present size. The
    // 24 KiB only spares reallocations; a longer report still grows normally.
    Writer(const Design& d, std::string& report) : d_(d), t_(report) { report.reserve(report.size() + 24 * 1024); }

    void all() {
        const Input& in = d_.input;
        t_.line(0, in.projectName);
        t_.line(0, "工程编号:", in.projectCode);
        t_.blank();
        t_.line(0, "一、已知条件:");
        known();
        t_.blank();
        t_.line(0, "二、线荷载设计值计算");
        combinations();
        t_.blank();
        t_.line(0, "三、檩条强度计算");
        strength();
        t_.blank();
        t_.line(0, "四、檩条稳定计算");
        stability();
        t_.blank();
        t_.line(0, "五、檩条构造以及变形计算");
        slendernessAndDeflection();
        t_.blank();
        conclusion();
        // The two rules are equally wide: 39 and 40 underscores plus 【End】, which takes 7 columns
        // when its brackets are double width, make 86.
        t_.line(6, std::string(86, '_'));
        // The time comes from the input and not from the clock, so the same design gives the same
        // report.
        t_.line(21, "〖Morvane  V2002.09.01   ", "Date：", in.designTime, "〗");
        t_.line(6, std::string(39, '_'), "【End】", std::string(40, '_'));
        // Leaves the report complete when this method returns, without waiting for the destructor.
        t_.flush();
    }

private:
    // r.combo is a position in the array of combinations, whereas Combination::index is the number
    // shown to the reader.
    const Combination& combo(const CombinationResult& r) const { return d_.loads.combinations[r.combo]; }
    // The index must belong to a recorded check. A negative "none" marker would become a huge
    // position, so conclusion() tests for it before calling.
    const Check& check(int index) const { return d_.checks[static_cast<std::size_t>(index)]; }

    // The words of a judged check.
    static const char* verdict(const Check& c) { return Verdict(c.passes).pick("满足要求!", "不满足要求!"); }
    static const char* mark(const Check& c) { return Verdict(c.passes).pick("", kFailMark); }
    // The sign follows the stored verdict and is not worked out again from the rounded numbers. A
    // stress of 205.004 against 205 therefore prints as 205.00MPa>205, which is right although the
    // printed values look equal.
    static const char* relation(const Check& c, const char* atMost, const char* above) {
        return Verdict(c.passes).pick(atMost, above);
    }
    // The check must have a value. deflection() is the caller that can meet an empty one, and it
    // tests first.
    static double value(const Check& c) { return *c.value; }

    // ---- 一 ----
    void known() {
        // The item numbers 1 to 21 are plain text spread over three methods: grossLines() writes
        // 16 and plateLimits() writes 20, so the calls must stay where they are and a new item
        // means renumbering in all three.
        const Input& in = d_.input;
        const Loads& L = d_.loads;
        const Material& m = d_.steel;
        t_.line(3, "1.恒载标准值为:qD=", n2(in.dead), "KN/m2");
        t_.line(3, "2.活载标准值为:qL=", n2(in.live), "KN/m2");
        t_.line(3, "3.雪荷载标准值为:qS=", n2(in.snow), "KN/m2");
        t_.line(3, "4.积灰荷载标准值为:qA=", n2(in.dust), "KN/m2");
        t_.line(3, "5.施工检修集中荷载标准值为:Qc=", n2(in.construction), "KN(作用在跨中)");
        t_.line(3, "6.基本风压为:w0=", n2(in.windPressure), "KN/m2");
        t_.line(3, "7.风压高度变化系数为:μz=", n3(in.heightFactor));
        t_.line(3, "8.", fieldOf(&InputValues::windstyle).label, "为:μw=", n3(in.shapeFactor), "(负值表示风吸力)");
        // The slope's label ends in its symbol i.
        t_.line(3, "9.", fieldOf(&InputValues::degree).label, "=", n3(in.slope), ",α=arctan(i)=", n2(L.alphaDeg), "度");
        t_.line(3, "10.檩条跨度为:L=", n2(in.span), "m(简支)");
        t_.line(3, "11.檩条间距为:a=", n2(in.spacing), "m");
        t_.line(3, "12.跨中拉条数量为:n=", in.sagRods, "根");
        // A Q345 entry was calculated with the Q355 strengths, and the report has to say so, since
        // the grade shown and the values beside it would otherwise seem not to match.
        if (m.fromQ345) {
            t_.line(3, "13.钢材:Q345(本标准表4.2.1无Q345,按Q355取值),f=", n0(m.f), "MPa,fv=", n0(m.fv), "MPa,fy=",
                    n0(m.fy), "MPa(表4.2.1,", m.thicknessRange, ")");
        } else {
            t_.line(3, "13.钢材:", m.grade, ",f=", n0(m.f), "MPa,fv=", n0(m.fv), "MPa,fy=", n0(m.fy), "MPa(表4.2.1,",
                    m.thicknessRange, ")");
        }
        t_.line(3, "14.檩条弹性模量为:E=", n0(kElasticModulus), "MPa(表4.2.8)");
        t_.line(3, "15.檩条规格:C", common::toText(in.h), "X", common::toText(in.b), "X", common::toText(in.a), "X",
                common::toText(in.t));
        grossLines();
        t_.line(3, "17.计算标准:冷弯型钢结构技术标准GB/T50018-2025;荷载组合按工程结构通用规范GB55001-2021,风荷载按门式刚架轻型房屋钢结构技术规范GB51022-2015");
        t_.line(3, "18.屋面板", in.sheetingRestrains ? "能" : "不能", "阻止檩条上翼缘侧向失稳和扭转");
        // The signs of My and of the lip-side stresses in part 三 rest on this convention.
        t_.line(3, "19.檩条卷边朝向屋脊,沿坡向荷载使卷边一侧受压(My以此为正)");
        plateLimits();
        t_.line(3, "21.本计算为单跨简支卷边槽形檩条,不计冷弯效应的强度提高(附录A);连续檩条、Z形檩条及GB51022-2015附录E不在本计算范围");
    }

    void grossLines() {
        const GrossSection& g = d_.gross;
        t_.line(3, "16.檩条毛截面特性(附录表D.1.4的截面,转角内半径2t;It、Iω、e0按截面中线计算):");
        t_.line(7, "A=", n2(g.area), "mm2");
        t_.line(7, "xc=", n2(g.xc), "mm(形心至腹板外表面)");
        t_.line(7, "Ix=", n0(g.ix), "mm4,Wx=Ix/(h/2)=", n0(g.wx), "mm3,ix=", n2(g.radiusX), "mm");
        // Wy needs two values because the centroid is off the middle of the flange. With b=60 and
        // xc=20 the arms are 20 to the web and 40 to the lip side, so the lip-side modulus is half
        // the other.
        t_.line(7, "Iy=", n0(g.iy), "mm4,Wy(腹板侧)=Iy/xc=", n0(g.wyWeb), "mm3,Wy(卷边侧)=Iy/(b-xc)=", n0(g.wyLip),
                "mm3,iy=", n2(g.radiusY), "mm");
        t_.line(7, "It=", n2(g.it), "mm4");
        t_.line(7, "Iω=", n0(g.iw), "mm6");
        t_.line(7, "e0=", n2(g.e0), "mm(形心至剪心)");
    }

    void plateLimits() {
        const PlateRatios& r = d_.ratios;
        // The <= signs in this method are fixed text and not chosen by a check, so the wording
        // holds for designs whose ratios keep to these limits.
        t_.line(3, "20.受压板件宽厚比(表3.2.2):腹板h/t=", n2(r.web), "<=", Limit{r.webLimit}, ";卷边a/t=", n2(r.lip), "<=",
                Limit{r.lipLimit});
        // The lip decides how the flange is classified, and so which formulas plate() shows for it
        // later. Both branches print the one stored flangeLimit, which has to be the limit of the
        // class named in the text.
        if (d_.lipAdequate) {
            t_.line(6, "卷边a/t=", n2(r.lip), ">=表5.6.7最小值", n2(r.lipMinimum), "(b/t=", n2(r.flange),
                    "),翼缘为部分加劲板件,b/t=", n2(r.flange), "<=", Limit{r.flangeLimit});
        } else {
            t_.line(6, "卷边a/t=", n2(r.lip), "<表5.6.7最小值", n2(r.lipMinimum), "(b/t=", n2(r.flange),
                    "),卷边不能作为翼缘的边加劲,翼缘按非加劲板件计算,b/t=", n2(r.flange), "<=", Limit{r.flangeLimit});
        }
        if (r.lipBeyondAdvised) {
            t_.line(6, "卷边高厚比a/t=", n2(r.lip), ">", Limit{kAdvisedLipRatio},
                    ",超过第5.6.7条的建议值,卷边按非加劲板件计算其有效宽度");
        }
    }

    // ---- 二 ----
    void combinations() {
        const Loads& L = d_.loads;
        const Input& in = d_.input;
        // β appears twice, as the named factor and in the substitution. μw goes through b3 because
        // suction makes it negative: -1.28 is printed as *(-1.280)*.
        t_.line(3, "风荷载标准值(GB51022-2015第4.2.1条,檩条β=", n1(kBetaPurlin), "):wk=β*μw*μz*w0=", n1(kBetaPurlin), "*",
                b3(in.shapeFactor), "*",
                n3(in.heightFactor), "*", n2(in.windPressure), "=", n2(L.wk), "KN/m2", windWords());
        t_.line(3, "屋面活载与雪荷载不同时考虑,取较大值:", L.snowGoverns ? "雪荷载qS=" : "活载qL=", n2(L.roof),
                "KN/m2;积灰荷载与其同时考虑(GB51022-2015第4.5.1条)");
        // The factors in this line and the ψc values in the next are plain text, while
        // combination() and characteristic() print the stored ones. A changed factor has to be
        // edited here as well.
        t_.line(3, "分项系数(GB55001-2021):γG=1.3,风吸力工况永久荷载有利取1.0(本标准第3.1.7条);γQ=1.5(含风荷载)");
        t_.line(3, "组合值系数:活载、雪荷载ψc=0.7,积灰荷载ψc=0.9,风荷载ψc=0.6;施工检修集中荷载只与恒载组合");
        if (L.constructionRaised)
            t_.line(3, "施工检修集中荷载标准值不小于1.0KN(GB51022-2015第4.1.4条),取Qc=", n2(L.construction), "KN");
        // The results are the applicable combinations, in order.
        auto result = d_.results.begin();
        for (const Combination& c : L.combinations) {
            // An inapplicable combination has no result, so the iterator must not move. If the
            // third is skipped, the fourth takes results[2]. This pairing needs exactly one result
            // per applicable combination, in the same order.
            if (!c.applicable) {
                t_.line(3, kLetter[c.index], ".", Combo{c.index}, ":", c.reason);
                continue;
            }
            combination(c, *result++);
        }
    }

    const char* windWords() const {
        switch (d_.wind) {
        case WindSense::suction: return "(风吸力)";
        case WindSense::pressure: return "(风压力)";
        case WindSense::none: break;
        }
        return "";
    }

    void combination(const Combination& c, const CombinationResult& r) {
        const Loads& L = d_.loads;
        const double a = d_.input.spacing;
        t_.line(3, kLetter[c.index], ".", Combo{c.index}, c.title);
        // One running number covers the vertical terms, the wind and the point load, so the wind
        // is item 4 after three vertical terms and item 2 after one.
        int item = 1;
        for (int k = 0; k < c.verticalCount; ++k) {
            const Term& v = c.vertical[k];
            t_.line(5, item++, ".", v.name, "设计值为:q", k + 1, "=", v.factorText, "*", v.symbol, "*a=", v.factorText, "*",
                    n2(v.characteristic), "*", n2(a), "=", n2(v.value), "KN/m");
        }
        // Bracketed only as a factor inside the formula; after an equals sign a minus needs no
        // brackets.
        if (c.wind) {
            t_.line(5, item++, ".风荷载设计值为:qw=", c.wind->factorText, "*wk*a=", c.wind->factorText, "*",
                    b2(c.wind->characteristic), "*", n2(a), "=", n2(c.wind->value), "KN/m(垂直屋面,负号表示吸力)");
        }
        if (r.pointLoad) {
            t_.line(5, item++, ".施工检修集中荷载设计值为:P=", n1(kGammaQ), "*Qc=", n1(kGammaQ), "*", n2(L.construction), "=",
                    n2(c.pointLoad),
                    "KN(跨中)");
        }
        // There is either one vertical term or all three; the other branch reads entries 0 to 2
        // without looking at the count.
        if (c.verticalCount == 1) {
            t_.line(5, "竖向线荷载设计值为:q=q1=", n2(c.q), "KN/m");
        } else {
            t_.line(5, "竖向线荷载设计值为:q=q1+q2+q3=", n2(c.vertical[0].value), "+", n2(c.vertical[1].value), "+",
                    n2(c.vertical[2].value), "=", n2(c.q), "KN/m");
        }
        t_.line(5, "x方向线荷载设计值为:qx=q*sin(α)=", n2(c.q), "*sin(", n2(L.alphaDeg), ")=", n2(c.qx), "KN/m");
        // Wind acts at right angles to the roof, so it enters qy and never qx. With q=2.00, α=5.71
        // and qw=-3.00, qx is 0.20 and qy is 1.99+(-3.00)=-1.01, a net uplift.
        if (c.wind) {
            t_.line(5, "y方向线荷载设计值为:qy=q*cos(α)+qw=", n2(c.q), "*cos(", n2(L.alphaDeg), ")+", b2(c.wind->value),
                    "=", n2(c.qy), "KN/m");
        } else {
            t_.line(5, "y方向线荷载设计值为:qy=q*cos(α)=", n2(c.q), "*cos(", n2(L.alphaDeg), ")=", n2(c.qy), "KN/m");
        }
        if (r.pointLoad) {
            t_.line(5, "集中荷载分量为:Px=P*sin(α)=", n2(c.px), "KN,Py=P*cos(α)=", n2(c.py), "KN");
        }
    }

    // ---- 三 ----
    void moments(const CombinationResult& r) {
        const Combination& c = combo(r);
        const double L = d_.input.span;
        // The first section is the one at midspan; with two rods the last is the one at the rod.
        const DesignSection& mid = r.sections.front();
        const bool point = r.pointLoad;
        t_.line(5, Combo{c.index}, ":");
        // Mx is that of a simple beam over the full span whatever the number of rods, because
        // these hold the purlin only in the plane of the roof. For qy=1.60, L=6.00 and Py=2.00 it
        // is 7.20+3.00=10.20.
        if (point) {
            t_.line(9, "Mx=qy*L^2/8+Py*L/4=", b2(c.qy), "*", n2(L), "^2/8+", n2(c.py), "*", n2(L), "/4=", n2(mid.mxKNm),
                    "KN.m");
        } else {
            t_.line(9, "Mx=qy*L^2/8=", b2(c.qy), "*", n2(L), "^2/8=", n2(mid.mxKNm), "KN.m");
        }
        switch (d_.input.sagRods) {
        case 0:
            if (point) {
                t_.line(9, "My=qx*L^2/8+Px*L/4=", n2(c.qx), "*", n2(L), "^2/8+", n2(c.px), "*", n2(L), "/4=",
                        n2(mid.myKNm), "KN.m");
            } else {
                t_.line(9, "My=qx*L^2/8=", n2(c.qx), "*", n2(L), "^2/8=", n2(mid.myKNm), "KN.m");
            }
            break;
        case 1:
            // The rod halves the span for My, and the support moment of two equal spans is
            // qx*(L/2)^2/8, hence L^2/32, with a negative sign. The point load sits right at the
            // rod and adds no My.
            t_.line(9, "My=-qx*L^2/32=-", n2(c.qx), "*", n2(L), "^2/32=", n2(mid.myKNm), "KN.m(跨中拉条处",
                    point ? ",集中荷载由拉条承担)" : ")");
            break;
        default: {
            // Three spans of L/3: the middle field has 0.025*qx*(L/3)^2=qx*L^2/360 and the support
            // 0.1*qx*(L/3)^2=qx*L^2/90. The point load is in the middle span, with 0.175 in the
            // field and 0.075 at the support.
            if (point) {
                t_.line(9, "My=qx*L^2/360+0.175*Px*L/3=", n2(c.qx), "*", n2(L), "^2/360+0.175*", n2(c.px), "*", n2(L),
                        "/3=", n2(mid.myKNm), "KN.m");
            } else {
                t_.line(9, "My=qx*L^2/360=", n2(c.qx), "*", n2(L), "^2/360=", n2(mid.myKNm), "KN.m");
            }
            // The rod section is at L/3, where Mx is lower than at midspan but My is larger and of
            // opposite sign, so both sections are shown. There Mx is qy*(L/3)*(2L/3)/2=qy*L^2/9,
            // and half of Py times L/3 gives Py*L/6.
            const DesignSection& rod = r.sections.back();
            if (point) {
                t_.line(9, "拉条处:Mx=qy*L^2/9+Py*L/6=", b2(c.qy), "*", n2(L), "^2/9+", n2(c.py), "*", n2(L), "/6=",
                        n2(rod.mxKNm), "KN.m");
                t_.line(9, "拉条处:My=-(qx*L^2/90+0.075*Px*L/3)=-(", n2(c.qx), "*", n2(L), "^2/90+0.075*", n2(c.px), "*",
                        n2(L), "/3)=", n2(rod.myKNm), "KN.m");
            } else {
                t_.line(9, "拉条处:Mx=qy*L^2/9=", b2(c.qy), "*", n2(L), "^2/9=", n2(rod.mxKNm), "KN.m");
                t_.line(9, "拉条处:My=-qx*L^2/90=-", n2(c.qx), "*", n2(L), "^2/90=", n2(rod.myKNm), "KN.m");
            }
            break;
        }
        }
    }

    void strength() {
        // Heading numbers start again at <一> in this part, as in the parts 四 and 五.
        counter_ = 0;
        const int rods = d_.input.sagRods;
        t_.line(3, "强度按第9.2.1条式9.2.1-1(即第5.3.4条式5.3.4-1,不计双力矩B)在有效截面上验算;有效截面按第5.6节由毛截面应力确定(第5.6.11条)");
        t_.line(3, heading(), "各荷载组合的弯矩设计值(",
                rods == 0 ? "跨中截面" : rods == 1 ? "跨中截面,拉条为侧向支承,檩条在屋面内按两跨连续梁计算My"
                                                  : "跨中截面及拉条处截面,拉条为侧向支承,檩条在屋面内按三跨连续梁计算My",
                ")");
        for (const CombinationResult& r : d_.results) moments(r);
        // A negative index means that no combination of this kind exists; its paragraph is then
        // left out.
        if (d_.gravityShown >= 0) {
            const CombinationResult& g = d_.results[d_.gravityShown];
            t_.line(3, "因为", Combo{combo(g).index}, "的验算应力与强度设计值之比在上翼缘受压的各组合中最大,因此选取",
                    Combo{combo(g).index}, "进行详细计算");
            shownSections(g);
        }
        if (d_.upliftShown >= 0) {
            const CombinationResult& u = d_.results[d_.upliftShown];
            t_.line(3, "因为", Combo{combo(u).index}, "风吸力使下翼缘受压,另行详细计算");
            shownSections(u);
        }
        bool others = false;
        for (int i = 0; i < static_cast<int>(d_.results.size()); ++i) {
            if (i == d_.gravityShown || i == d_.upliftShown) continue;
            // The heading is written with the first remaining combination, so it neither stands
            // alone nor uses up a number when there are none.
            if (!others) t_.line(3, heading(), "其余荷载组合的强度验算(有效截面按上述同样方法计算)");
            others = true;
            for (const DesignSection& s : d_.results[i].sections) strengthInBrief(s);
        }
        shear();
    }

    // The midspan section in full, the section at the sag rods as the calculation chose.
    void shownSections(const CombinationResult& r) {
        for (const DesignSection& s : r.sections) {
            if (s.inFull) {
                strengthInFull(s);
            } else {
                t_.line(3, heading(), SectionName{s}, "强度验算(有效截面按上述同样方法计算)");
                strengthInBrief(s);
            }
        }
    }

    void strengthInBrief(const DesignSection& s) {
        const Check& c = check(s.check);
        t_.line(7, SectionName{s}, ":最大应力|", Point{s.strengthCorner}, "|=", n2(value(c)), relation(c, "MPa<=", "MPa>"),
                "f=", n0(c.limit), "MPa,强度", verdict(c), "(式9.2.1-1)", mark(c));
    }

    void strengthInFull(const DesignSection& s) {
        const GrossSection& g = d_.gross;
        const double h2 = d_.halfHeight, lipArm = d_.lipSideArm, tipArm = d_.tipArm;
        t_.line(3, heading(), SectionName{s}, "强度计算(Mx=", n2(s.mxKNm), "KN.m,My=", n2(s.myKNm), "KN.m)");
        t_.line(7, "1.毛截面应力(压应力为正值,拉应力为负值;点9、点2为上、下卷边端部):");
        // Compression is positive. A positive Mx compresses the top and a positive My the lip
        // side, so the signs of the two terms are +- at 7, ++ at 8, -+ at 3 and -- at 4. The
        // moments here are in N*mm, unlike the KN.m of the heading, so that the quotient comes out
        // in MPa.
        t_.line(11, "σ7=Mx*(h/2)/Ix-My*xc/Iy=", b0(s.mx), "*", n2(h2), "/", n0(g.ix), "-", b0(s.my), "*", n2(g.xc),
                "/", n0(g.iy), "=", n2(s.grossStress[point7]), "MPa");
        t_.line(11, "σ8=Mx*(h/2)/Ix+My*(b-xc)/Iy=", b0(s.mx), "*", n2(h2), "/", n0(g.ix), "+", b0(s.my), "*",
                n2(lipArm), "/", n0(g.iy), "=", n2(s.grossStress[point8]), "MPa");
        // The leading minus belongs to the formula. For uplift, where Mx is negative, the brackets
        // of b0 keep the two signs apart, as in -(-5000000).
        t_.line(11, "σ3=-Mx*(h/2)/Ix+My*(b-xc)/Iy=-", b0(s.mx), "*", n2(h2), "/", n0(g.ix), "+", b0(s.my), "*",
                n2(lipArm), "/", n0(g.iy), "=", n2(s.grossStress[point3]), "MPa");
        t_.line(11, "σ4=-Mx*(h/2)/Ix-My*xc/Iy=-", b0(s.mx), "*", n2(h2), "/", n0(g.ix), "-", b0(s.my), "*",
                n2(g.xc), "/", n0(g.iy), "=", n2(s.grossStress[point4]), "MPa");
        t_.line(11, "σ9=Mx*(h/2-a)/Ix+My*(b-xc)/Iy=", b0(s.mx), "*", n2(tipArm), "/", n0(g.ix), "+", b0(s.my), "*",
                n2(lipArm), "/", n0(g.iy), "=", n2(s.topTip), "MPa");
        t_.line(11, "σ2=-Mx*(h/2-a)/Ix+My*(b-xc)/Iy=-", b0(s.mx), "*", n2(tipArm), "/", n0(g.ix), "+", b0(s.my), "*",
                n2(lipArm), "/", n0(g.iy), "=", n2(s.bottomTip), "MPa");
        t_.line(7, "2.受压板件的有效宽度(第5.6.1、5.6.3、5.6.4、5.6.8条):");
        int item = 1;
        for (const PlateCalc& p : s.plates) plate(p, item++);
        effective(s);
        t_.line(7, "4.强度验算:σ=±Mx/Wenx±My/Weny(式9.2.1-1)");
        for (Corner c : kCorners) {
            // These two flags give the same sign pattern as the gross stresses: point 4 is neither
            // top nor lip side and reads -Mx/Wenx4-My/Weny4. Each corner has its own moduli, since
            // the effective section is no longer symmetrical about mid-height.
            const bool top = c == point7 || c == point8, lip = c == point8 || c == point3;
            t_.line(11, Point{c}, "=", top ? "" : "-", "Mx/Wenx", kCornerNames[c], lip ? "+" : "-", "My/Weny",
                    kCornerNames[c], "=", top ? "" : "-", b0(s.mx), "/", n0(s.effective.wx[c]), lip ? "+" : "-", b0(s.my),
                    "/", n0(s.effective.wy[c]), "=", n2(s.stress[c]), "MPa");
        }
        const Check& c = check(s.check);
        t_.line(11, "最大应力|", Point{s.strengthCorner}, "|=", n2(value(c)), relation(c, "MPa<=", "MPa>"), "f=",
                n0(c.limit), "MPa,", SectionName{s}, "强度", verdict(c), "(式9.2.1-1)", mark(c));
    }

    void plate(const PlateCalc& p, int item) {
        const PlateSymbols sym = symbols(p.plate);
        // A plate without compression cannot buckle, so there is no k, k1 or ρe to report.
        if (!p.compressed) {
            t_.line(9, "(", item, ")", plateName(p.plate), ":", sym.a, "=", n2(p.sigmaA), "MPa,", sym.b, "=", n2(p.sigmaB),
                    "MPa,不受压,全部有效");
            return;
        }
        // The larger stress may be at either edge, and its name must follow its value. For 150 at
        // the first edge and -75 at the second, ψ is -0.500.
        const char* maxName = p.maxAtA ? sym.a : sym.b;
        const char* minName = p.maxAtA ? sym.b : sym.a;
        t_.line(9, "(", item, ")", plateName(p.plate), "(", kindName(p.kind), "),", sym.width, "=", n2(p.width), "mm:σmax=",
                maxName, "=", n2(p.sigmaMax), "MPa,σmin=", minName, "=", n2(p.sigmaMin), "MPa,ψ=σmin/σmax=", n3(p.psi));
        // The line before shows the true ψ, so the reader has to be told that k was taken with -1.
        if (p.psiBelowMinusOne) t_.line(13, "ψ<-1,k按ψ=-1计算(第5.6.3条第4款)");
        if (p.partial) {
            partialK(p);
        } else {
            coefficient(p);
        }
        // The order follows the calculation: ξ for k1 needs k, and ρe in widthOf() needs both k
        // and k1.
        groupK1(p);
        widthOf(p, sym);
    }

    // k of a stiffened or an unstiffened plate.
    void coefficient(const PlateCalc& p) {
        // The formula is the one recorded by the calculation and is not chosen again from ψ. As a
        // check on the coefficients, ψ=1 gives 7.8-8.15+4.35=4.000 for the stiffened plate and
        // 0.425 for an unstiffened one, from either edge; at ψ=0 both stiffened formulas give
        // 7.800.
        switch (p.kFormula) {
        case KFormula::stiffenedCompressed: t_.line(13, "k=7.8-8.15ψ+4.35ψ^2=", n3(p.k), "(式5.6.3-1)"); break;
        case KFormula::stiffenedBending: t_.line(13, "k=7.8-6.29ψ+9.78ψ^2=", n3(p.k), "(式5.6.3-2)"); break;
        case KFormula::partialAtSupported:
        case KFormula::partialAtStiffened: break;  // a partially stiffened plate: partialK
        case KFormula::unstiffenedAtFree:
            t_.line(13, "最大压应力作用于自由边:k=0.567-0.213ψ+0.071ψ^2=", n3(p.k), "(式5.6.3-10)");
            break;
        case KFormula::unstiffenedCompressed:
            t_.line(13, "最大压应力作用于支承边:k=1.70-3.025ψ+1.75ψ^2=", n3(p.k), "(式5.6.3-7)");
            break;
        case KFormula::unstiffenedSlight:
            t_.line(13, "最大压应力作用于支承边:k=1.70-1.75ψ+55ψ^2=", n3(p.k), "(式5.6.3-8)");
            break;
        case KFormula::unstiffenedBending:
            t_.line(13, "最大压应力作用于支承边:k=6.07-9.51ψ+8.33ψ^2=", n3(p.k), "(式5.6.3-9)");
            break;
        }
    }

    void partialK(const PlateCalc& p) {
        const PartialK& k = *p.partial;
        const Dimensions& dm = d_.dims;
        // With a=20, b=60 and t=2 this is 8000*2*13/(12*4)=4333.33.
        t_.line(13, "I=a^3*t*(1+4b/a)/(12*(1+b/a))=", n2(dm.a), "^3*", n2(dm.t), "*(1+4*", n2(dm.b), "/", n2(dm.a),
                ")/(12*(1+", n2(dm.b), "/", n2(dm.a), "))=", n2(k.lipInertia), "mm4(式5.6.3-5)");
        // The longest formulas go on as a line of their own (as φbx does), so that no report
        // line is too wide for a landscape page at 8 pt.
        t_.line(13, "λd=π*(b^2*h/(3*(3-ψw))*(b+32.8*I/t^3))^0.25(式5.6.3-6,ψw为腹板的ψ)");
        t_.line(15, "=π*(", n2(dm.b), "^2*", n2(dm.h), "/(3*(3-", b3(k.psiWeb), "))*(", n2(dm.b), "+32.8*",
                n2(k.lipInertia), "/", n2(dm.t), "^3))^0.25=", n2(k.lambdaD), "mm");
        t_.line(13, "λn=min(λd,l1)=min(", n2(k.lambdaD), ",", n2(d_.restraintLength), ")=", n2(k.lambdaN),
                "mm(l1为侧向支承点间距)");
        // The two partial formulas share the numerator and differ in the denominator. They only
        // produce kFormula; the value used is settled by the cap below.
        switch (k.branch) {
        case KFormula::partialAtSupported:
            t_.line(13, "最大压应力作用于支承边:k=((b/λn)^2/3+0.142+10.92*I*b/(λn^2*t^3))/(0.083+(0.25+a/b)ψ)=",
                    n3(k.numerator), "/", n3(k.denominator), "=", n3(k.kFormula), "(式5.6.3-3)");
            break;
        case KFormula::partialAtStiffened:
            t_.line(13, "最大压应力作用于部分加劲边:k=((b/λn)^2/3+0.142+10.92*I*b/(λn^2*t^3))/(ψ/12+a/b+0.25)=",
                    n3(k.numerator), "/", n3(k.denominator), "=", n3(k.kFormula), "(式5.6.3-4)");
            break;
        default:  // at or below the ψ limit the stiffened plate's own formula, with no cap to state
            // This limit is where the denominator of 5.6.3-3 reaches zero, reading its 0.083 as
            // 1/12. For a/b=1/3 it is -1/7=-0.143. There is nothing to cap here, so the method
            // returns before the second switch.
            t_.line(13, "最大压应力作用于支承边,ψ<=-1/(3+12a/b)=", n3(k.psiLimit), ":k=7.8-6.29ψ+9.78ψ^2=", n3(k.k),
                    "(式", formulaId(k.branch), ")");
            return;
        }
        // A partially stiffened plate may not count as stiffer than a fully stiffened one, so the
        // smaller k is used. When the denominator is not positive the quotient has no meaning and
        // the stiffened value stands in for it.
        switch (k.cap) {
        case PartialCap::noDenominator: t_.line(13, "分母不大于零,k取加劲板件的值:k=", n3(k.k)); break;
        case PartialCap::capped:
            t_.line(13, "k>加劲板件的k=", n3(k.kCap), "(式", formulaId(k.capFormula), "),取k=", n3(k.k));
            break;
        case PartialCap::none: t_.line(13, "k<=加劲板件的k=", n3(k.kCap), ",取k=", n3(k.k)); break;
        }
    }

    void groupK1(const PlateCalc& p) {
        const GroupK1& g = p.k1;
        // Here k1 is the limiting value k1' itself; no ξ exists and the formula lines must not be
        // printed.
        if (g.neighbourInTension) {
            t_.line(13, "只有一边有邻接板件(", plateName(p.neighbour), ")且其受拉:k1=k1'=", n3(g.k1), "(第5.6.4条第4款)");
            return;
        }
        // The web has a flange at both ends, and the words say which of them was used.
        const char* where = p.plate == Plate::web ? "(压应力较大一边)" : "";
        // A neighbour of c=60 beside a width of 160, with k=4 and kc=1, gives ξ=0.375*2=0.750 and,
        // by the first formula, k1=1.155.
        t_.line(13, "邻接板件为", plateName(p.neighbour), where, ":ξ=c/b*sqrt(k/kc)=", n2(p.c), "/", n2(p.width), "*sqrt(",
                n3(p.k), "/", n3(p.kc), ")=", n3(g.xi));
        // The two formulas meet near ξ=1.1, where they give 0.953 and 0.954. What is shown is the
        // raw result; the capped one follows only if the limit was exceeded.
        switch (g.formula) {
        case K1Formula::smallXi: t_.line(13, "k1=1/sqrt(ξ)=", n3(g.k1Formula), "(式5.6.4-1)"); break;
        case K1Formula::largeXi: t_.line(13, "k1=0.11+0.93/(ξ-0.05)^2=", n3(g.k1Formula), "(式5.6.4-2)"); break;
        }
        if (g.capped) t_.line(13, "k1>k1'=", n3(g.k1Cap), "(", kindName(p.kind), "),取k1=", n3(g.k1));
    }

    void widthOf(const PlateCalc& p, const PlateSymbols& sym) {
        const EffectiveWidth& e = p.width5;
        // With tension at one edge only the compressed part counts: a width of 160 at ψ=-1 leaves
        // bc=80. αe stays at 1.15, the value that 1.15-0.15ψ reaches at ψ=0.
        if (e.partlyInTension) {
            t_.line(13, "αe=1.15(ψ<0),bc=", sym.width, "/(1-ψ)=", n2(p.width), "/(1-", b3(p.psi), ")=", n2(e.bc), "mm");
        } else {
            t_.line(13, "αe=1.15-0.15ψ=", n3(e.alphaE), ",bc=", sym.width, "=", n2(e.bc), "mm");
        }
        t_.line(13, "ρe=sqrt(205*k1*k/σ1)=sqrt(205*", n3(p.k1.k1), "*", n3(p.k), "/", n2(p.sigmaMax), ")=", n3(e.rhoE),
                "(σ1=σmax)");
        // With k1=1, k=4 and σ1=205, ρe is 2; at ψ=1 αe is 1, so the bounds are 36 and 76. A ratio
        // of 50 falls between them and gives (sqrt(43.6/50)-0.1)*bc, or 100.06 for bc=120. The
        // neighbouring formulas nearly agree at the bounds.
        switch (e.range) {
        case 1:
            t_.line(13, sym.width, "/t=", n2(e.ratio), "<=18αeρe=", n2(e.limit18), ":be=bc=", n2(e.be), "mm,全部有效(式5.6.1-1)");
            return;
        case 2:
            t_.line(13, "18αeρe=", n2(e.limit18), "<", sym.width, "/t=", n2(e.ratio), "<38αeρe=", n2(e.limit38),
                    ":be=(sqrt(21.8αeρe/(", sym.width, "/t))-0.1)*bc(式5.6.1-2)");
            t_.line(15, "=(sqrt(21.8*", n3(e.alphaE), "*", n3(e.rhoE), "/", n2(e.ratio), ")-0.1)*", n2(e.bc), "=", n2(e.be),
                    "mm");
            break;
        default:
            t_.line(13, sym.width, "/t=", n2(e.ratio), ">=38αeρe=", n2(e.limit38), ":be=25αeρe/(", sym.width, "/t)*bc=25*",
                    n3(e.alphaE), "*", n3(e.rhoE), "/", n2(e.ratio), "*", n2(e.bc), "=", n2(e.be), "mm(式5.6.1-3)");
            break;
        }
        // The middle formula can slightly exceed bc just above the lower bound: at 36 in the
        // example above its factor is 1.0005. Nothing is then deducted.
        if (e.whole) {
            t_.line(13, "be>=bc,全部有效");
            return;
        }
        // be1 lies at the more compressed edge. At ψ=1 the rule gives 2be/4, equal halves; at ψ=0
        // it gives 0.4be, which joins the fixed 0.4 and 0.6 shares.
        switch (e.split) {
        case WidthSplit::byPsi:
            t_.line(13, "be1=2be/(5-ψ)=", n2(e.be1), "mm,be2=be-be1=", n2(e.be2), "mm(式5.6.8-1、5.6.8-2)");
            break;
        case WidthSplit::fortySixty:
            t_.line(13, "be1=0.4be=", n2(e.be1), "mm,be2=0.6be=", n2(e.be2), "mm(第5.6.8条)");
            break;
        case WidthSplit::fromSupportedEdge:
            t_.line(13, "非加劲板件全截面受压(ψ>=0):be自支承边量起,自由边一侧的bc-be不计入(第5.6.8条,图5.6.8(c))");
            break;
        }
        // Both distances are measured from the edge with the larger compression, whichever end of
        // the plate that is.
        t_.line(13, "不计入的宽度bc-be=", n2(e.lost), "mm,距", p.maxAtA ? sym.a : sym.b, "边", n2(e.lostFrom), "mm至",
                n2(e.lostTo), "mm(转角部分全部有效)");
    }

    void effective(const DesignSection& s) {
        const EffectiveSection& e = s.effective;
        // Only the title differs. The effective values are printed either way and have to equal
        // the gross ones when nothing was deducted.
        if (!s.reduced) {
            t_.line(7, "3.各板件全部有效,有效截面即毛截面:");
        } else {
            t_.line(7, "3.有效截面特性(扣除上述不计入部分):");
        }
        t_.line(11, "Ae=", n2(e.area), "mm2,xe=", n2(e.xc), "mm(至腹板外表面),ye=", n2(e.yc), "mm(至截面中线,向上为正)");
        t_.line(11, "Iex=", n0(e.ix), "mm4,Iey=", n0(e.iy), "mm4");
        // One stored modulus is shown for two corners at the same distance. ye is positive
        // upwards, so with h=160 and ye=-2 the top arm is 82 and the bottom arm 78.
        t_.line(11, "Wenx7=Wenx8=Iex/(h/2-ye)=", n0(e.wx[point7]), "mm3,Wenx3=Wenx4=Iex/(h/2+ye)=", n0(e.wx[point3]), "mm3");
        t_.line(11, "Weny7=Weny4=Iey/xe=", n0(e.wy[point7]), "mm3,Weny8=Weny3=Iey/(b-xe)=", n0(e.wy[point8]), "mm3");
    }

    void shear() {
        // The combination with the largest support reaction need not be one of those shown in
        // detail above.
        const CombinationResult& r = d_.results[d_.shearIndex];
        const Combination& c = combo(r);
        const GrossSection& g = d_.gross;
        const Dimensions& dm = d_.dims;
        const double V = r.shear;
        t_.line(3, heading(), "支座处抗剪强度计算(", Combo{c.index}, "支座反力最大)");
        // For |qy|=1.60, L=6.00 and Py=2.00 the reaction is 4.80+1.00=5.80 KN. The stress formulas
        // below use the same force in N, printed as 5800.
        if (r.pointLoad) {
            t_.line(7, "V=|qy|*L/2+Py/2=", n2(d_.shearLoad), "*", n2(d_.input.span), "/2+", n2(c.py), "/2=", n2(d_.shearKN),
                    "KN");
        } else {
            t_.line(7, "V=|qy|*L/2=", n2(d_.shearLoad), "*", n2(d_.input.span), "/2=", n2(d_.shearKN), "KN");
        }
        const Check& strength = check(d_.shearCheck);
        t_.line(7, "τ=V*S/(Ix*t)=", n0(V), "*", n0(g.sx), "/(", n0(g.ix), "*", n2(dm.t), ")=", n2(value(strength)),
                relation(strength, "MPa<=", "MPa>"), "fv=", n0(strength.limit), "MPa,抗剪强度", verdict(strength),
                "(式5.3.1-2)", mark(strength));
        // Both formulas give 85.5*fy/235 exactly at the bounding ratio, so τcr has no jump there.
        if (d_.shearSlender) {
            t_.line(7, "腹板平直段高h0=h-6t=", n2(d_.webHeight), "mm,h0/t=", n2(d_.webRatio), ">=100*sqrt(235/fy)=",
                    n2(d_.shearSlenderness), ":τcr=855000/(h0/t)^2=", n2(d_.shearCritical), "MPa(式5.3.2-4)");
        } else {
            t_.line(7, "腹板平直段高h0=h-6t=", n2(d_.webHeight), "mm,h0/t=", n2(d_.webRatio), "<100*sqrt(235/fy)=",
                    n2(d_.shearSlenderness), ":τcr=8550/(h0/t)*sqrt(fy/235)=", n2(d_.shearCritical), "MPa(式5.3.2-1)");
        }
        // A second check of the same force: the mean stress over the flat web depth against the
        // buckling stress, where the first compared the peak stress with fv.
        const Check& buckling = check(d_.shearBucklingCheck);
        t_.line(7, "腹板平均剪应力τ=V/(h0*t)=", n0(V), "/(", n2(d_.webHeight), "*", n2(dm.t), ")=", n2(value(buckling)),
                relation(buckling, "MPa<=", "MPa>"), "τcr=", n2(buckling.limit), "MPa,腹板剪切屈曲", verdict(buckling),
                "(第5.3.2条)", mark(buckling));
    }

    // ---- 四 ----
    void stability() {
        counter_ = 0;
        const Input& in = d_.input;
        // If neither branch applies, no combination needed a φbx for the compressed top flange,
        // and nothing is said about it.
        if (in.sheetingRestrains) {
            t_.line(3, "因为屋面能阻止檩条侧向失稳和扭转,上翼缘受压的荷载组合按第9.2.1条第1款只验算强度,不计算整体稳定");
        } else if (d_.phiGravity) {
            t_.line(3, "屋面不能阻止檩条侧向失稳和扭转,上翼缘受压的荷载组合按式9.2.1-2验算稳定:Mx/(φbx*Wex)+My/Wey<=f");
            t_.line(3, heading(), "整体稳定系数φbx(附录B第B.2.1条,荷载作用于上翼缘并指向剪心)");
            phi(*d_.phiGravity);
            // The reason in brackets is added only when the calculation found that it holds for
            // this section.
            t_.line(7, "荷载组合六的跨中集中荷载与均布荷载同时作用,ξ1、ξ2取表B.2.1均布荷载一栏",
                    d_.uniformRowSafe ? "(ζ>=0.005时其φbx小于集中荷载一栏,偏于安全)" : "");
            // A stored phiGravity implies that a gravity combination was chosen; the index is used
            // without a test.
            const CombinationResult& g = d_.results[d_.gravityShown];
            stabilityInFull(g);
            bool others = false;
            for (int i = 0; i < static_cast<int>(d_.results.size()); ++i) {
                const CombinationResult& r = d_.results[i];
                // Combinations that were not checked for stability, such as those with uplift,
                // carry no stability check to look up.
                if (i == d_.gravityShown || !r.hasStability) continue;
                if (!others) t_.line(3, heading(), "其余荷载组合的稳定验算(Wex、Wey取各组合的有效截面)");
                others = true;
                const Check& c = check(r.stabilityCheck);
                t_.line(7, Combo{combo(r).index}, ":σ=", n2(value(c)), "MPa(点", kCornerNames[r.stabilityCorner],
                        ")", relation(c, "<=", ">"), "f=", n0(c.limit), "MPa,稳定", verdict(c), "(式9.2.1-2)", mark(c));
            }
        }
        // Uplift compresses the bottom flange, which the sheeting does not hold, so this runs for
        // restrained and unrestrained roofs alike.
        if (d_.upliftShown >= 0) suction();
    }

    // Serves both load directions; the caller writes the heading that says which one is meant.
    void phi(const PhiB& p) {
        const GrossSection& g = d_.gross;
        const Dimensions& dm = d_.dims;
        const int rods = d_.input.sagRods;
        t_.line(7, rods == 0 ? "跨间无侧向支承" : rods == 1 ? "跨中设一道侧向支承(拉条)" : "跨间有两道等距离侧向支承(拉条)",
                ":μb=", n2(p.row.mub), ",ξ1=", n2(p.row.xi1), ",ξ2=", n2(p.row.xi2), "(表B.2.1第1项)");
        t_.line(7, "l0=μb*l=", n2(p.row.mub), "*", n2(d_.spanMm), "=", n2(p.l0), "mm(式B.2.1-4)");
        t_.line(7, "λy=l0/iy=", n2(p.l0), "/", n2(g.radiusY), "=", n2(p.lambdaY));
        // A load towards the shear centre has a negative ea and lowers φbx. For h=160 and ξ2=0.50,
        // η is -0.500; with ζ=0.750 the bracket sqrt(η^2+ζ)+η is 0.5, against 1.5 for a load
        // acting away from it.
        t_.line(7, p.awayFromShearCentre ? "ea=h/2=" : "ea=-h/2=", n2(p.ea), "mm,η=2*ξ2*ea/h=2*", n2(p.row.xi2), "*",
                b2(p.ea), "/", n2(dm.h), "=", n3(p.eta), "(式B.2.1-2)");
        t_.line(7, "ζ=4*Iω/(h^2*Iy)+0.156*It/Iy*(l0/h)^2(式B.2.1-3)");
        t_.line(10, "=4*", n0(g.iw), "/(", n2(dm.h), "^2*", n0(g.iy), ")+0.156*", n2(g.it), "/", n0(g.iy), "*(", n2(p.l0), "/",
                n2(dm.h), ")^2=", n3(p.zeta));
        t_.line(7, "φbx=4320*A*h/(λy^2*Wx)*ξ1*(sqrt(η^2+ζ)+η)*235/fy(式B.2.1-1)");
        t_.line(10, "=4320*", n2(g.area), "*", n2(dm.h), "/(", n2(p.lambdaY), "^2*", n0(g.wx), ")*", n2(p.row.xi1),
                "*(sqrt(", b3(p.eta), "^2+", n3(p.zeta), ")+", b3(p.eta), ")*235/", n0(d_.steel.fy));
        t_.line(10, "=", n3(p.phi));
        // At φbx=0.7 the replacement is 0.6996, so the change is almost smooth; at φbx=1.0 it
        // gives 0.817.
        if (p.reduced) {
            t_.line(7, "因为φbx>0.7,以φ'bx代替φbx:φ'bx=1.091-0.274/φbx=1.091-0.274/", n3(p.phi), "=", n3(p.phiPrime),
                    "(式B.2.1-5)");
        }
    }

    void stabilityInFull(const CombinationResult& r) {
        const DesignSection& s = r.sections.front();
        const double phi = d_.phiGravity->used();
        // The symbol must match the number that used() returns, which is why both look at the same
        // PhiB.
        const char* sym = d_.phiGravity->reduced ? "φ'bx" : "φbx";
        t_.line(3, heading(), Combo{combo(r).index}, "稳定计算(跨中截面,Wex、Wey取其有效截面)");
        // Only the two top corners are checked, as the top flange is the one in compression.
        // stabilityStress holds point 7 first and point 8 second.
        for (Corner c : {point7, point8}) {
            const bool lip = c == point8;
            t_.line(7, Point{c}, "=Mx/(", sym, "*Wex", kCornerNames[c], ")", lip ? "+" : "-", "My/Wey", kCornerNames[c],
                    "=", b0(s.mx), "/(", n3(phi), "*", n0(s.effective.wx[c]), ")", lip ? "+" : "-", b0(s.my), "/",
                    n0(s.effective.wy[c]), "=", n2(r.stabilityStress[lip ? 1 : 0]), "MPa");
        }
        const Check& c = check(r.stabilityCheck);
        t_.line(7, "σ=", Point{r.stabilityCorner}, "=", n2(value(c)), relation(c, "MPa<=", "MPa>"), "f=", n0(c.limit),
                "MPa,", Combo{combo(r).index}, "稳定", verdict(c), "(式9.2.1-2)", mark(c));
    }

    void suction() {
        const CombinationResult& r = d_.results[d_.upliftShown];
        // Needs phiSuction to be set whenever an uplift combination is shown.
        const PhiB& p = *d_.phiSuction;
        // The restraint changes the paragraph cited and the explanation, while formula 9.2.1-3 is
        // the same in both cases.
        t_.line(3, heading(), Combo{combo(r).index}, "风吸力作用下下翼缘的稳定计算(第9.2.1条第",
                d_.input.sheetingRestrains ? "3" : "4", "款,式9.2.1-3)");
        if (d_.input.sheetingRestrains) {
            t_.line(7, "屋面能阻止檩条上翼缘侧移和扭转,不计My的作用:Mx/(", n1(kSuctionStabilityFactor),
                    "*φbx*Wx)<=f,Wx为毛截面模量");
        } else {
            t_.line(7, "屋面不能阻止檩条上翼缘侧移和扭转,C形檩条的下翼缘仍按式9.2.1-3计算:Mx/(", n1(kSuctionStabilityFactor),
                    "*φbx*Wx)<=f,Wx为毛截面模量");
        }
        t_.line(7, "整体稳定系数φbx(附录B第B.2.1条,风吸力作用于上翼缘并离开剪心):");
        phi(p);
        const char* sym = p.reduced ? "φ'bx" : "φbx";
        const Check& c = check(r.suctionCheck);
        // Uses the gross modulus and the size of the moment, with no My term, unlike the stability
        // check of the top flange.
        t_.line(7, "σ=|Mx|/(", n1(kSuctionStabilityFactor), "*", sym, "*Wx)=", n0(r.suctionMoment), "/(",
                n1(kSuctionStabilityFactor), "*", n3(p.used()), "*", n0(d_.gross.wx), ")=",
                n2(value(c)), relation(c, "MPa<=", "MPa>"), "f=", n0(c.limit), "MPa,风吸力作用下稳定", verdict(c),
                "(式9.2.1-3)", mark(c));
    }

    // ---- 五 ----
    void slendernessAndDeflection() {
        counter_ = 0;
        const GrossSection& g = d_.gross;
        const Check& x = check(d_.slendernessXCheck);
        const Check& y = check(d_.slendernessYCheck);
        t_.line(3, heading(), "长细比计算(檩条兼作屋盖支撑压杆,表3.2.3其他构件及支撑,[λ]=", Limit{d_.slendernessLimit},
                ";第9.1.4条)");
        // About the strong axis the whole span counts; about the weak axis only the distance
        // between lateral supports does, so sag rods improve λy alone.
        t_.line(6, "λx=L/ix=", n2(d_.spanMm), "/", n2(g.radiusX), "=", n2(value(x)), relation(x, "<=[", ">["),
                Limit{x.limit}, "],", verdict(x), "(表3.2.3)", mark(x));
        t_.line(6, "λy=l1/iy=", n2(d_.restraintLength), "/", n2(g.radiusY), "=", n2(value(y)), relation(y, "<=[", ">["),
                Limit{y.limit}, "],", verdict(y), "(表3.2.3,l1为侧向支承点间距)", mark(y));

        const Input& in = d_.input;
        const Loads& L = d_.loads;
        t_.line(3, heading(), "挠度计算(荷载标准组合,毛截面,第3.1.3、3.1.8条)");
        // The limit is read from the governing check, so the line shows the very figure used to
        // judge.
        t_.line(6, "挠度限值[v]=L/", Limit{check(d_.gravityDeflections[d_.gravityDeflection].check).limit},
                "(本标准第9.1.10条压型钢板屋面为1/200;GB51022-2015表3.3.2仅支承压型钢板屋面的檩条为L/150,尚有吊顶时为L/240)");
        const double a = in.spacing;
        // The loads are numbered from 1 in the order stored. gravityDeflection is a position from
        // 0, hence the +1 when the largest is named below.
        for (std::size_t i = 0; i < d_.gravityDeflections.size(); ++i) characteristic(static_cast<int>(i) + 1, d_.gravityDeflections[i]);
        const Deflection& gd = d_.gravityDeflections[d_.gravityDeflection];
        t_.line(6, "取最大值qk=qk", d_.gravityDeflection + 1, "=", n2(gd.qk), "KN/m");
        deflection(gd);
        if (d_.suctionDeflection) {
            const Deflection& sd = *d_.suctionDeflection;
            t_.line(3, heading(), "风吸力作用下的挠度计算", sd.title);
            // Under uplift the roof load and the dust are left out because they would relieve it,
            // and the wind is the leading load without a ψc.
            t_.line(6, "qk=qD*a*cos(α)+wk*a=", n2(in.dead), "*", n2(a), "*cos(", n2(L.alphaDeg), ")+", b2(L.wk), "*", n2(a),
                    "=", n2(sd.qk), "KN/m");
            deflection(sd);
        }
    }

    // A number of a formula built up piece by piece, as a line prints it.
    static std::string toShown(Num n) {
        // Returns a string of its own instead of a view, because the pieces are joined over many
        // calls and a kept text is valid only until the next number.
        if (!std::isfinite(n.v)) throw Stop(kOutOfRange);
        return common::fixedText(n.v, n.decimals);
    }

    // "qk3<...>=(qD+qL+0.9*qA)*a*cos(α)+0.6*wk*a=(0.30+0.50+0.9*0.20)*1.50*cos(5.71)+0.6*0.45*1.50=1.69KN/m":
    // the leading load first, in full, then the others in the order roof, dust, wind at their ψc.
    void characteristic(int k, const Deflection& f) {
        const Input& in = d_.input;
        const Loads& L = d_.loads;
        const char* roof = L.snowGoverns ? "qS" : "qL";
        // The leading load goes first and must not be added twice. If the wind leads, the order is
        // wind, roof, dust, and the loop below passes over the wind.
        std::vector<Variable> order{f.leading};
        for (Variable v : {Variable::roof, Variable::dust})
            if (v != f.leading) order.push_back(v);
        std::string symbols = "=(qD", values = "=(";
        values += toShown(n2(in.dead));
        for (Variable v : order) {
            // Wind is already at right angles to the roof and is not multiplied by cos(α), so it
            // is added after the bracket.
            if (v == Variable::wind) continue;
            std::string share;
            // The same ψc prefix goes into both strings, so symbols and numbers stay aligned term
            // by term. The leading load has none.
            if (v != f.leading) {
                share = toShown(n1(v == Variable::roof ? kPsiRoof : kPsiDust));
                share += '*';
            }
            symbols += '+';
            symbols += share;
            symbols += v == Variable::roof ? roof : "qA";
            values += '+';
            values += share;
            values += toShown(n2(v == Variable::roof ? L.roof : in.dust));
        }
        symbols += ")*a*cos(α)";
        values += ")*";
        values += toShown(n2(in.spacing));
        values += "*cos(";
        values += toShown(n2(L.alphaDeg));
        values += ')';
        if (f.withWind) {
            std::string share;
            if (f.leading != Variable::wind) {
                share = toShown(n1(kPsiWind));
                share += '*';
            }
            symbols += '+';
            symbols += share;
            symbols += "wk*a";
            values += '+';
            values += share;
            values += toShown(n2(L.wk));
            values += '*';
            values += toShown(n2(in.spacing));
        }
        t_.line(6, "qk", k, f.title, symbols, values, "=", n2(f.qk), "KN/m");
    }

    void deflection(const Deflection& f) {
        t_.line(6, "f=5*qk*L^4/(384*E*Ix)=5*", b2(f.qk), "*", n2(d_.spanMm), "^4/(384*", n0(kElasticModulus), "*",
                n0(d_.gross.ix), ")=", n2(f.f), "mm");
        const Check& c = check(f.check);
        // With f=0 the ratio L/|f| does not exist, so the check has no value and its stored
        // verdict is not printed.
        if (!c.value) {  // no deflection at all: nothing to measure
            t_.line(6, "挠度为零,满足要求!");
            return;
        }
        // The check holds the denominators. For L=6000 and f=24 the line reads 1/250.00<=1/200:
        // the larger denominator is the smaller deflection, so the sign is right for the fractions
        // and not for the stored numbers.
        t_.line(6, "|f|/L=1/", n2(value(c)), relation(c, "<=", ">"), "1/", Limit{c.limit}, ",挠度", verdict(c),
                "(第9.1.10条)", mark(c));
    }

    // ---- the verdict of the whole design ----
    void conclusion() {
        const Conclusion& k = d_.conclusion;
        // Negative when there is no governing check; looking it up would then be out of range.
        if (k.governing < 0) return;
        const Check& governing = check(k.governing);
        if (k.allPass) {
            t_.line(3, "验算结论:共", k.total, "项验算,全部满足要求;控制验算为", governing.name, "(", governing.id,
                    "),利用率", n3(governing.utilisation));
        } else {
            t_.line(3, "验算结论:共", k.total, "项验算,其中", k.failed, "项不满足要求;控制验算为", governing.name, "(",
                    governing.id, "),利用率", n3(governing.utilisation), kFailMark);
        }
    }

    // Counts up before use, so the first heading after a reset is <一>. Each call uses up a number,
    // so it belongs only in lines that are really written.
    Heading heading() { return {++counter_}; }

    const Design& d_;
    Text t_;
    // Must be set back to 0 at the start of a part that numbers its headings.
    int counter_ = 0;
};

}  // namespace

// Appends to whatever the string already holds. The temporary Writer is destroyed at the end of
// the statement, so the caller finds all the text in place.
void writeReport(const Design& design, std::string& report) { Writer(design, report).all(); }

}  // namespace morvane::gbt50018
