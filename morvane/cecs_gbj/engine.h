// The purlin design engine: the procedures of the main window over its record. One
// DesignEngine works on one record, one snapshot of the window taken when the run starts, and
// one host for what happens during the run (the window, or ScriptedHost everywhere else).
// The procedures keep their classic names and argument order, so that each can be compared line
// by line with the hand calculation it reproduces; an argument is a reference only where the
// procedure writes it.
#pragma once

#include "common/numtext.h"
#include "morvane/cecs_gbj/record.h"
#include "morvane/core/checks.h"
#include "morvane/core/host.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/outcome.h"
#include "morvane/core/verdict.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane {

// Thrown by DesignEngine::fail (and by an unanswered prompt) and caught by the run, never seen
// outside the engine.
struct RunStopped : std::runtime_error {
    RunStopped(StopReason why, const std::string& message) : std::runtime_error(message), reason(why) {}
    StopReason reason;
};

class DesignEngine {
public:
    DesignEngine(DesignInput& record, FormInputs window, Host& host)
        : in(record), host(host), window_(std::move(window)) {}

    // ---- run values: they live for one run ----
    double alpha() const { return alpha_; }    // roof angle in degrees, floor2(atan(i)·180/3.14159265)
    const CombinationLoads& loads() const { return loads_; }  // the six combinations
    // Sets both roof angles from the slope in the record: alpha() in degrees, and the one the
    // combinations and deflections take in radians, floor(atan(i)·1000)/1000.
    void roofAngles();

    // ---- inputs ----
    // Copies the window snapshot into the record (readInputs); sets errstr for each list without
    // a choice.
    void digitalinput();

    // ---- the run (the command "显示(&C)") ----
    // Shows nothing of how it ends: a stop comes back in the outcome, with the report as it was.
    RunOutcome run();

    // ---- combinations and moments ----
    void combinations();  // section 二, fills loads()
    void neili(float qx, float qy, float Q, float L, std::int16_t latiaonum);

    // ---- section properties ----
    void jiemiantx_code1(float h, float b, float a, float t, float he1, float he2, float be11, float be12,
                         float be21, float be22);
    void jiemiantx_code2(float h, float b, float a, float t, float he, float be1, float be2);
    static double imtx0(double y1, double y2, double x1, double x2);
    static double imty0(double y1, double y2, double x1, double x2);
    static double imtxy0(double y1, double y2, double x1, double x2);
    // The gross-property block of known condition 17 (heading and nine values).
    void sectionPropertyLines();

    // ---- effective widths, stress, stability, slenderness and deflection ----
    void youxiaokuandu_code1(double s1, double s2, float hb, std::int16_t choisenum);  // σ1, σ2
    void neilicheck_code1(double mx, double my);
    void neilicheck_code2(double mx, double my);
    void stability_code2(float qx, float qy, float Q, std::int16_t latiaonum);
    void slenderness_deflection();  // section 五

    // ---- arithmetic that breaks down ----
    // Stops the run: it hands over no report, and `reason` as the message of its outcome
    // (StopReason::arithmetic). Call it before a value that would print "inf"/"nan" or make no
    // sense (zero area, negative radicand, division by zero).
    [[noreturn]] void fail(const std::string& reason) const { throw RunStopped(StopReason::arithmetic, reason); }
    // `v` when finite, else fail(reason).
    // The reason is a view so that the many checks of finite values build no string.
    double checked(double v, std::string_view reason) const {
        if (!std::isfinite(v)) fail(std::string(reason));
        return v;
    }
    // `v` stored as 32-bit, else (beyond the 32-bit range) fail(reason).
    float to32(double v, std::string_view reason) const;

private:
    // ---- the report ----
    // Appends one line: `indent` blanks, the pieces with nothing between them, CR LF.
    // Pieces are texts or numbers; a number prints by the number-to-text rule in the width
    // of its C++ type (float 7 digits, double 15, integers whole). A number that is not
    // finite stops the run (see fail).
    // Written straight onto the report: a run that stops puts the report back as it was.
    template <class... Pieces>
    void line(int indent, const Pieces&... pieces) {
        std::string& s = in.filestring;
        s.append(static_cast<std::size_t>(indent), ' ');
        (appendPiece(s, pieces), ...);
        s += "\r\n";
    }
    void blankLine() { in.filestring += "\r\n"; }

    // ---- the quick-result label ----
    void setLabout(const std::string& text);
    void appendLabout(const std::string& text);

    void appendPiece(std::string& s, std::string_view p) { s += p; }
    void appendPiece(std::string& s, const char* p) { s += p; }
    void appendPiece(std::string& s, const std::string& p) { s += p; }
    void appendPiece(std::string& s, double v) { common::appendText(s, checked(v, kNotANumber)); }
    void appendPiece(std::string& s, float v) {
        if (!std::isfinite(v)) fail(kNotANumber);
        common::appendText(s, v);
    }
    void appendPiece(std::string& s, int v) { common::appendText(s, v); }
    void appendPiece(std::string& s, std::int16_t v) { common::appendText(s, static_cast<int>(v)); }
    void appendPiece(std::string& s, long long v) { common::appendText(s, v); }
    // Anything else (char, long, unsigned, bool...) is a mistake of width: refuse to compile.
    template <class T>
    void appendPiece(std::string&, const T&) = delete;

    static constexpr const char* kNotANumber = "计算结果超出数值范围";

    // Judges one check of the combination under way (none: a check of the whole member): records
    // it, shows its warning box when it fails, and returns the verdict the report words.
    Verdict check(const CheckSpec& described, std::optional<double> value, double limit, std::string note = {});

    // CECS102:98, the first code; else GBJ18-87.
    bool code1() const { return window_.code == DesignCode::cecs102; }

    void knownConditions();
    void strengthSelection();
    void stabilitySelection();
    void closing();

    DesignInput& in;
    Host& host;
    const FormInputs window_;  // what the window held when the run started

    double alpha_ = 0;
    double alpha3_ = 0;
    CombinationLoads loads_;
    std::string labout_;
    std::string unreadable_;  // fields whose text overflows or does not fit, set by digitalinput
    int combination_ = 0;     // the load combination being checked, 0 outside sections 三 and 四
    RunChecks checks_;
    std::optional<SectionProperties> gross_;      // the whole section, once computed
    std::optional<SectionProperties> effective_;  // the section the later checks used, when reduced
};

namespace cecs_gbj {
// The section properties a run used, under their JSON keys: "gross_section" and
// "effective_section" (null when no plate was reduced, or none before the section was computed).
NamedValues sectionValues(const std::optional<SectionProperties>& gross, const std::optional<SectionProperties>& effective);
}  // namespace cecs_gbj

}  // namespace morvane
