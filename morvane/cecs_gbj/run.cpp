// The design run: the sequence of the report, the load combinations and the design moments.
#include "morvane/cecs_gbj/engine.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/run_design.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

using std::pow;

// The cut-off value is slightly below π, so the degrees come out a hair high rather than low; a
// slope of 1 gives just over 45 and floors to 45 in roofAngles().
constexpr double kPi = 3.14159265;

constexpr std::size_t kReportRoom = 16 * 1024;

// A combination beyond the 32-bit range stops the run instead of turning into infinity.
constexpr const char* kLoadsOutOfRange = "荷载组合计算结果超出数值范围，请核对荷载数据!";

// Indexed [Q6 != 0][g - 1], with g the combination picked by strengthSelection(). The row for a
// nonzero Q6 leaves combination six out of the comparison, because it then gets its own strength
// calculation.
const char* const kStrengthChoice[2][3] = {
    {"因为荷载组合一设计值大于等于组合二、三、四、五、六设计值,因此选取组合一进行强度计算",
     "因为荷载组合二设计值大于等于组合一、三、四、五、六设计值,因此选取组合二进行强度计算",
     "因为荷载组合三设计值大于等于组合一、二、四、五、六设计值,因此选取组合三进行强度计算"},
    {"因为荷载组合一设计值大于等于组合二、三、四、五设计值,因此选取组合一进行强度计算",
     "因为荷载组合二设计值大于等于组合一、三、四、五设计值,因此选取组合二进行强度计算",
     "因为荷载组合三设计值大于等于组合一、二、四、五设计值,因此选取组合三进行强度计算"}};

const char* const kStrengthHeading[3] = {"<一>荷载组合一强度计算", "<一>荷载组合二强度计算",
                                         "<一>荷载组合三强度计算"};

// [Q6 != 0][s - 1]
const char* const kStabilityChoice[2][2] = {
    {"[因为荷载组合一设计值大于等于荷载组合二、五设计值,因此选载组合一进行檩条稳定计算]",
     "[因为荷载组合一设计值小于等于荷载组合二或五设计值,因此选载组合二进行檩条稳定计算]"},
    {"[因为荷载组合一设计值大于等于荷载组合二设计值,因此选载组合一进行檩条稳定计算]",
     "[因为荷载组合一设计值小于等于荷载组合二设计值,因此选载组合二进行檩条稳定计算]"}};

}  // namespace

// Reads the inputs, computes the gross section, then writes the report section by section, each
// step relying on record fields left by earlier ones. A RunStopped thrown at any depth inside the
// try block ends the sequence and becomes the outcome's stop reason and message.
RunOutcome DesignEngine::run() {
    // Stands outside the try block: an outcome returned here goes straight to the caller, before
    // the report is saved or the run values are reset.
    if (std::optional<RunOutcome> stopped = readOrStop(in, window_)) return std::move(*stopped);

    RunOutcome outcome;
    // Kept for the rollback in the catch block. Only the report text is put back after a stop;
    // section properties, widths and factors already written to the record stay as the run left
    // them.
    const std::string before = in.filestring;
    // Results of an earlier run on the same engine must not leak into this one, notably an
    // effective section when this run reduces no plate.
    checks_ = RunChecks{};
    gross_.reset();
    effective_.reset();
    combination_ = 0;
    try {
        // The gross section: the web and flanges taken whole (halves in 32-bit).
        if (code1()) {
            // The two halves of each plate add up to its full width, for example 80 + 80 for h =
            // 160, so the routine for effective portions yields the gross section.
            const float hh = in.h / 2, bh = in.b / 2;
            jiemiantx_code1(in.h, in.b, in.a, in.t, hh, hh, bh, bh, bh, bh);
        } else {
            jiemiantx_code2(in.h, in.b, in.a, in.t, in.h, in.b, in.b);
        }
        // The cast copies just the section-property part of the record. The copy has to be taken
        // now, because the effective section computed later overwrites the same fields.
        gross_ = static_cast<const SectionProperties&>(in);

        setLabout(progressInputsRead());
        appendLabout(progressSectionComputed());

        // The report starts afresh: project lines, then the known conditions.
        // A report is some 13 to 14 KB: room for it at once spares the string's regrowth.
        in.filestring.clear();
        in.filestring.reserve(std::max(before.size(), kReportRoom));
        in.filestring += in.projectname;
        in.filestring += "\r\n";
        line(0, "工程编号:", in.projectcode);
        blankLine();
        line(0, "一、已知条件:");
        // Must precede combinations(): it also sets both roof angles and the wind adjustment
        // factor that the combinations multiply in.
        knownConditions();

        blankLine();
        line(0, "二、线荷载设计值计算");
        combinations();
        blankLine();
        appendLabout(progressCombinationsComputed());

        line(0, "三、檩条强度计算");
        strengthSelection();

        // A plate reduced by the strength checks: the later checks use the effective section.
        if (in.reduceflag) {
            if (code1()) {
                // Same routine as for the gross section, now fed with the portions the strength
                // checks left in the record. From here the record's section properties are the
                // effective ones, while gross_ keeps the full section.
                jiemiantx_code1(in.h, in.b, in.a, in.t, in.he1, in.he2, in.be11, in.be12, in.be21, in.be22);
            } else {
                jiemiantx_code2(in.h, in.b, in.a, in.t, in.he, in.be1, in.be2);
            }
            effective_ = static_cast<const SectionProperties&>(in);
        }

        blankLine();
        line(0, "四、檩条稳定计算");
        stabilitySelection();

        blankLine();
        // Checks from here on concern the member as a whole, so they must not be recorded under
        // the last stability combination.
        combination_ = 0;
        line(0, "五、檩条构造以及变形计算");
        slenderness_deflection();

        closing();
    } catch (const RunStopped& stop) {
        in.filestring = before;
        outcome.stop = stop.reason;
        outcome.message = stop.what();
    }
    if (outcome.gaveReport()) outcome.report = in.filestring;
    // Filled in after a stop as well, so the checks judged before it still reach the caller. The
    // move leaves checks_ to be reset by the next run.
    outcome.checks = std::move(checks_);
    // Stays unset when the run stopped while the gross section was being computed.
    if (gross_) outcome.grossArea = gross_->area;
    outcome.sections = cecs_gbj::sectionValues(gross_, effective_);
    return outcome;
}

// Tags each result with combination_, so callers must set that member before starting a
// calculation. The result is recorded before the host shows anything; a spec with no warning text
// fails without a message box, but the record and the verdict still carry the failure.
Verdict DesignEngine::check(const CheckSpec& described, std::optional<double> value, double limit, std::string note) {
    checks_.checks.push_back(judge(described, combination_, value, limit, std::move(note)));
    // Taken from the stored result, so the wording of the report and the recorded check cannot
    // disagree.
    const Verdict v(checks_.checks.back().passes);
    if (!v.passes() && !described.warning.empty())
        host.message(std::string(described.warning), std::string(described.warningTitle), true);
    return v;
}

void DesignEngine::roofAngles() {
    const double i = static_cast<double>(in.degree);
    alpha_ = common::floor2(std::atan(i) * 180 / kPi);
    alpha3_ = std::floor(std::atan(i) * 1000) / 1000;
}

// fail() does not return, so the dereference is reached only with a value present.
float DesignEngine::to32(double v, std::string_view reason) const {
    const std::optional<float> narrow = toFloat(v);
    if (!narrow) fail(std::string(reason));
    return *narrow;
}

// More than printing: it fixes the roof angles first, since the slope line needs alpha_, and ends
// by storing the wind factor of the chosen code.
void DesignEngine::knownConditions() {
    roofAngles();

    line(3, "1.恒载标准值为:qD=", in.kdeadload, "KN/m2");
    line(3, "2.活载标准值为:qL=", in.kliveload, "KN/m2");
    line(3, "3.雪荷载标准值为:qS=", in.ksnowload, "KN/m2");
    line(3, "4.积灰荷载标准值为:qA=", in.kdurtload, "KN/m2");
    line(3, "5.施工荷载标准值为:Q=", in.kshigongload, "KN");
    line(3, "6.风压标准值为:qW=", in.kwindload, "KN/m2");
    line(3, "7.风压高度变化系数为:μz=", in.windhigh);
    line(3, "8.风压体形系数为:μs=", in.windstyle);
    line(3, "9.屋面坡度为:α＝", alpha_, "度");
    line(3, "10.檁条计算长度为:L=", in.Morvanelength, "m");
    line(3, "11.檁条间距为:a=", in.Morvanebay, "m");
    line(3, "12.跨中拉条数量为:n=", in.latiaonum, "根");
    line(3, "13.檁条抗拉强度设计值为:fy=", in.steelfy, "MPa");
    line(3, "14.檁条抗剪强度设计值为:fv=", in.steelfv, "MPa");
    line(3, "15.檁条弹性模量为:E=", kElasticModulus, "MPa");
    line(3, "16.檩条规格:C", in.h, "X", in.b, "X", in.a, "X", in.t);
    sectionPropertyLines();
    line(3, "18.计算规范:", designCode(window_.code).fileText);
    if (code1()) {
        line(3, "19.风荷载调整系数fcw=1.1");
        in.adjustfactor = 1.1;
    } else {
        line(3, "19.风荷载调整系数fcw=1.0");
        in.adjustfactor = 1.0;
    }
}

// Each combination is a line load per metre of purlin, area load times spacing a, resolved into qy
// perpendicular to the roof and qx along it. The results land in loads_, where the strength and
// stability selections pick them up by index.
void DesignEngine::combinations() {
    const double qD = in.kdeadload, qL = in.kliveload, qS = in.ksnowload, qAsh = in.kdurtload;
    const double Qc = in.kshigongload, qW = in.kwindload, muS = in.windstyle, a = in.Morvanebay;
    const float muZ = in.windhigh;
    const double fcw = in.adjustfactor;
    // The components use alpha3_, while the report prints alpha_ beside them. With slope 0.1 and q
    // = 10, qx is 0.98, although 10*sin(5.71°) would floor to 0.99.
    const double cosA = std::cos(alpha3_), sinA = std::sin(alpha3_);
    loads_ = CombinationLoads{};

    // A and B: 1.2 dead + 1.4 live + 1.4 snow (A) or dust (B).
    for (int k = 1; k <= 2; ++k) {
        const double roof = k == 1 ? qS : qAsh;
        const double q0 = 1.2 * qD * a, q1 = 1.4 * qL * a, q2 = 1.4 * roof * a;
        const double q = q0 + q1 + q2;
        // Narrowed to 32-bit before flooring, so an out-of-range load stops the run. The total q
        // itself is printed unrounded.
        loads_.qy[k] = common::floor2(to32(q * cosA, kLoadsOutOfRange));
        loads_.qx[k] = common::floor2(to32(q * sinA, kLoadsOutOfRange));
        const char* name = k == 1 ? "qA" : "qB";
        line(3, k == 1 ? "A.荷载组合一<1.2恒+1.4活+1.4雪>" : "B.荷载组合二<1.2恒+1.4活+1.4积灰>");
        line(5, "1.恒载设计值为:q0=1.2*qD*a=1.2*", qD, "*", a, "=", q0, "KN/m");
        line(5, "2.活载设计值为:q1=1.4*qL*a=1.4*", qL, "*", a, "=", q1, "KN/m");
        line(5, k == 1 ? "3.雪载设计值为:q2=1.4*qS*a=1.4*" : "3.积灰载设计值为:q2=1.4*qS*a=1.4*", roof, "*", a,
             "=", q2, "KN/m");
        line(5, k == 1 ? "荷载组合一线荷载设计值为:" : "荷载组合二线荷载设计值为:");
        line(9, name, "=q0+q1+q2=", q0, "+", q1, "+", q2, "=", q, "KN/m");
        line(5, "x方向线荷载设计值为:");
        line(9, "qx=", name, "*sin(α)=", q, "*sin(", alpha_, ")=", loads_.qx[k], "KN/m");
        line(5, "y方向线荷载设计值为:");
        line(9, "qy=", name, "*cos(α)=", q, "*cos(", alpha_, ")=", loads_.qy[k], "KN/m");
    }

    // C: dead + 1.4 wind.
    {
        const double qw = 1.4 * qW * a * muZ * muS * fcw;
        // Compares unfactored loads per unit area; the spacing a is common to both sides and drops
        // out. With qD = 0.2, cosA = 0.995 and a wind product of -0.77, 0.199 < 0.77, so dead load
        // takes factor 1.0.
        const bool heavy = qD * cosA >= std::fabs(muZ * muS * qW * fcw);
        const double q0 = (heavy ? 1.2 : 1.0) * qD * a;
        // Wind acts perpendicular to the roof, so it enters qy and not qx. Continuing with a =
        // 1.5: 0.3*0.995 - 1.617 is about -1.318, and the negative sign means net uplift.
        loads_.qy[3] = common::floor2(to32(q0 * cosA + qw, kLoadsOutOfRange));
        loads_.qx[3] = common::floor2(to32(q0 * sinA, kLoadsOutOfRange));
        if (heavy) {
            line(3, "C.荷载组合三<1.2恒+1.4风>");
            line(5, "1.恒载设计值为:q0=1.2*qD*a=1.2*", qD, "*", a, "=", q0, "KN/m");
            line(5, "4.风荷载设计值为:q1=1.4*qW*μs*μz*fcw*a=1.4*", qW, "*(", muS, ")*", muZ, "*", fcw, "*", a, "=",
                 1.4 * qW * muS * muZ * fcw * a, "KN/m", "(负号表示垂直屋面向上吸力)");
        } else {
            line(3, "C.荷载组合三<1.0恒+1.4风>");
            line(5, "1.恒载设计值为:q0=1.0*qD*a=1.0*", qD, "*", a, "=", q0, "KN/m");
            line(5, "2.风荷载设计值为:q1=1.4*qW*μs*fcw*a=1.4*", qW, "*(", muS, ")*", fcw, "*", a, "=",
                 1.4 * qW * muS * fcw * a, "KN/m", "(负号表示垂直屋面向上吸力)");
        }
        line(5, "荷载组合三线荷载设计值为:");
        line(5, "x方向线荷载设计值为:");
        line(9, "qx=q0*sin(α)=", q0, "*sin(", alpha_, ")=", loads_.qx[3], "KN/m");
        line(5, "y方向线荷载设计值为:");
        line(9, "qy=q0*cos(α)+q1=", q0, "*cos(", alpha_, ")+(", qw, ")=", loads_.qy[3], "KN/m");
    }

    // D and E: dead + 0.85·(1.4 live + 1.4 snow (D) or dust (E) + 1.4 wind).
    for (int k = 4; k <= 5; ++k) {
        const double roof = k == 4 ? qS : qAsh;
        const bool heavy = (1.2 * qD + 1.19 * (qL + roof)) * cosA >= 0.85 * std::fabs(qW * muZ * muS * fcw);
        const double q0 = (heavy ? 1.2 : 1.0) * qD * a;
        // 1.19 is 0.85*1.4, the two factors the report prints separately. The dead load stays
        // outside the 0.85.
        const double q1 = 1.19 * qL * a, q2 = 1.19 * roof * a;
        const double q3 = 1.19 * qW * muS * muZ * fcw * a;
        const double s = q0 + q1 + q2;
        loads_.qy[k] = common::floor2(to32(s * cosA + q3, kLoadsOutOfRange));
        loads_.qx[k] = common::floor2(to32(s * sinA, kLoadsOutOfRange));
        if (k == 4) {
            line(3, heavy ? "D.荷载组合四<1.2恒+0.85(1.4活+1.4雪+1.4风)>" : "D.荷载组合四<1.0恒+0.85(1.4活+1.4雪+1.4风)>");
        } else {
            line(3, heavy ? "E.荷载组合五<1.2恒+0.85(1.4活+1.4积灰+1.4风)>"
                          : "E.荷载组合五<1.0恒+0.85(1.4活+1.4积灰+1.4风)>");
        }
        line(5, heavy ? "1.恒载设计值为:q0=1.2*qD*a=1.2*" : "1.恒载设计值为:q0=1.0*qD*a=1.0*", qD, "*", a, "=", q0,
             "KN/m");
        line(5, "2.活载设计值为:q1=0.85*1.4*qL*a=0.85*1.4*", qL, "*", a, "=", q1, "KN/m");
        line(5, k == 4 ? "3.雪荷载设计值为:q2=0.85*1.4*qS*a=0.85*1.4*" : "3.积灰荷载设计值为:q2=0.85*1.4*qA*a=0.85*1.4*",
             roof, "*", a, "=", q2, "KN/m");
        line(5, "4.风荷载设计值为:q3=0.85*1.4*qW*μs*μz*fcw*a=0.85*1.4*", qW, "*(", muS, ")*", muZ, "*", fcw, "*", a,
             "=", q3, "KN/m", "(负号表示垂直屋面向上吸力)");
        line(5, k == 4 ? "荷载组合四线荷载设计值为:" : "荷载组合五线荷载设计值为:");
        line(5, "x方向线荷载设计值为:");
        line(9, "qx=(q0+q1+q2)*sin(α)=", "(", q0, "+", q1, "+", q2, ")", "*sin(", alpha_, ")=", loads_.qx[k], "KN/m");
        line(5, "y方向线荷载设计值为:");
        line(9, "qy=(q0+q1+q2)*cos(α)+q3=", "(", q0, "+", q1, "+", q2, ")", "*cos(", alpha_, ")+(", q3, ")=",
             loads_.qy[k], "KN/m");
    }

    // F: 1.2 dead + 1.4 live + 1.4 construction load at midspan.
    {
        const double q0 = 1.2 * qD * a, q1 = 1.4 * qL * a;
        // Q6 is also the switch for combination six: when it is zero, its lines are still printed
        // here, but the strength and stability selections skip it.
        loads_.Q6 = to32(1.4 * Qc, kLoadsOutOfRange);
        const double qE = q0 + q1;
        // Unlike the other combinations, this one is floored in 64-bit and narrowed afterwards.
        // The report prints the 64-bit values; neili() and stability_code2() receive the 32-bit
        // ones.
        loads_.qy6 = common::floor2(qE * cosA);
        loads_.qx6 = common::floor2(qE * sinA);
        loads_.qy[6] = to32(loads_.qy6, kLoadsOutOfRange);
        loads_.qx[6] = to32(loads_.qx6, kLoadsOutOfRange);
        line(3, "F.荷载组合六<1.2恒+1.4活+1.4施工荷载>");
        line(5, "1.恒载设计值为:q0=1.2*qD*a=1.2*", qD, "*", a, "=", q0, "KN/m");
        line(5, "2.活载设计值为:q1=1.4*qL*a=1.4*", qL, "*", a, "=", q1, "KN/m");
        line(5, "3.施工荷载设计值为:Q=1.4*Qc=1.4*", Qc, "=", 1.4 * Qc, "KN");
        line(5, "荷载组合六线荷载设计值为:");
        line(9, "qE=q0+q1=", q0, "+", q1, "=", qE, "KN/m");
        line(5, "x方向线荷载设计值为:");
        line(9, "qx=qE*sin(α)=", qE, "*sin(", alpha_, ")=", loads_.qx6, "KN/m");
        line(5, "y方向线荷载设计值为:");
        line(9, "qy=qE*cos(α)=", qE, "*cos(", alpha_, ")=", loads_.qy6, "KN/m");
        line(5, "跨中集中荷载设计值为:");
        line(9, "Q＝", loads_.Q6, "KN");
    }
}

// Turns line loads in kN/m and a span in m into design moments in kN·m, prints them and passes
// them on to the stress check of the chosen code. A zero Q drops the point-load terms from both
// the sums and the printed formulas.
void DesignEngine::neili(float qx, float qy, float Q, float L, std::int16_t latiaonum) {
    // The full-precision angle, not the truncated alpha3_ of the combinations; only the printed
    // alphaDeg is floored.
    const double ang = std::atan(static_cast<double>(in.degree));
    const double alphaDeg = common::floor2(ang * 180 / kPi);
    const double L2 = pow(L, 2);
    const bool withQ = Q != 0;

    double Mx = double(qy) * L2 / 8;
    if (withQ) Mx = Mx + double(Q) * L / 2 * std::cos(ang);
    double My = 0;
    switch (latiaonum) {
        // One tie at midspan halves the weak-axis span: qx*(L/2)^2/8 = qx*L^2/32. The point load
        // also stands at midspan, so it adds no term here.
        case 1: My = double(qx) * L2 / 32; break;
        case 2:
            // Two ties make three spans of L/3; the middle span of such a continuous beam carries
            // qx*(L/3)^2/40, which is qx*L^2/360.
            My = double(qx) * L2 / 360;
            if (withQ) My = My + 0.175 * Q * L / 2 * std::sin(ang);
            break;
        // Covers no ties and also any count other than 1 or 2, all taken over the full span.
        default:
            My = double(qx) * L2 / 8;
            if (withQ) My = My + double(Q) * L / 2 * std::sin(ang);
            break;
    }
    // Tested for a finite value before flooring, so an overflow stops the run with a message about
    // the moments.
    Mx = common::floor2(checked(Mx, "弯矩计算结果超出数值范围，请核对输入数据!"));
    My = common::floor2(checked(My, "弯矩计算结果超出数值范围，请核对输入数据!"));

    line(7, "强轴弯矩设计值为:");
    if (withQ) {
        line(11, "Mx=qy*L^2/8+Q*L/2*cos(α)", qy, "*", L, "^2/8+", Q, "*", L, "/2*cos(", alphaDeg, ")=", Mx, "KN.m");
    } else {
        line(11, "Mx=qy*L^2/8=", qy, "*", L, "^2/8=", Mx, "KN.m");
    }
    line(7, "弱轴弯矩设计值为:");
    if (latiaonum == 1) {
        line(11, "My=qx*L^2/32=", qx, "*", L, "^2/32=", My, "KN.m");
    } else if (latiaonum == 2) {
        if (withQ) {
            line(11, "My=qx*L^2/360+0.175*Q*L/2*Sin(α)=", qx, "*", L, "^2/360+0.175*", Q, "*", L, "/2*sin(", alphaDeg,
                 ")=", My, "KN.m");
        } else {
            line(11, "My=qx*L^2/360=", qx, "*", L, "^2/360=", My, "KN.m");
        }
    } else if (withQ) {
        line(11, "My=qx*L^2/8+Q*L/2*Sin(α)=", qx, "*", L, "^2/8+", Q, "*", L, "/2*sin(", alphaDeg, ")=", My, "KN.m");
    } else {
        line(11, "My=qx*L^2/8=", qx, "*", L, "^2/8=", My, "KN.m");
    }

    // From kN·m to N·mm, starting from the floored moments so that the stresses follow the printed
    // figures: qy = 1.5 and L = 6 give 6.75 kN·m, or 6750000 N·mm.
    double mx = 1000000 * Mx;
    double my = 1000000 * My;
    if (code1()) {
        neilicheck_code1(mx, my);
    } else {
        neilicheck_code2(mx, my);
    }
}

void DesignEngine::strengthSelection() {
    float m = loads_.qy[1];
    int g = 1;
    // A tie goes to combination two here, whereas stabilitySelection() gives it to combination
    // one.
    if (loads_.qy[2] >= loads_.qy[1]) {
        m = loads_.qy[2];
        g = 2;
    }
    // The magnitude is compared because uplift makes qy negative: with m = 1.20, a value of -1.31
    // must win, which a signed comparison would miss.
    if (std::fabs(loads_.qy[3]) >= m) {
        m = loads_.qy[3];
        g = 3;
    }
    const bool withQ = loads_.Q6 != 0;
    line(3, kStrengthChoice[withQ ? 1 : 0][g - 1]);
    line(3, kStrengthHeading[g - 1]);
    // Set before neili(), whose stress checks are recorded under this number.
    combination_ = g;
    // The point load belongs to combination six alone, so zero is passed here.
    neili(loads_.qx[g], loads_.qy[g], 0.0f, in.Morvanelength, in.latiaonum);
    if (withQ) {
        line(3, "<二>荷载组合六强度计算");
        combination_ = 6;
        neili(loads_.qx[6], loads_.qy[6], loads_.Q6, in.Morvanelength, in.latiaonum);
    }
}

void DesignEngine::stabilitySelection() {
    const bool withQ = loads_.Q6 != 0;
    // This branch makes no check, so combination_ can keep its old value until combination three
    // sets it below. Combination three is calculated whatever the choice.
    if (window_.Check1) {
        line(3, "因为屋面板能阻止檩条的侧向失稳,因此荷载组合一及二不必计算满足稳定要求!");
    } else {
        const int s = loads_.qy[1] >= loads_.qy[2] ? 1 : 2;
        line(3, kStabilityChoice[withQ ? 1 : 0][s - 1]);
        line(3, s == 1 ? "<一>荷载组合一稳定计算" : "<一>荷载组合二稳定计算");
        combination_ = s;
        stability_code2(loads_.qx[s], loads_.qy[s], 0.0f, in.latiaonum);
    }
    line(3, "[因为荷载组合三设计值大于等于荷载组合四、五设计值,因此选载组合三进行檩条稳定计算]");
    line(3, "<二>荷载组合三稳定计算");
    combination_ = 3;
    // Runs under both design codes, despite the suffix, and receives qy with its sign.
    stability_code2(loads_.qx[3], loads_.qy[3], 0.0f, in.latiaonum);
    if (withQ) {
        line(3, "<三>荷载组合六稳定计算");
        combination_ = 6;
        stability_code2(loads_.qx[6], loads_.qy[6], loads_.Q6, in.latiaonum);
    }
}

// Runs last inside the try block, so the end mark appears only once all sections are written; an
// earlier stop puts the previous report back.
void DesignEngine::closing() {
    blankLine();
    line(6, std::string(86, '_'));
    // The date is the design time as the window held it when the run started, not the record's copy.
    line(21, "〖Morvane  V2002.09.01   ", "Date：", window_.text(FieldRole::designTime), "〗");
    line(6, std::string(39, '_'), "【End】", std::string(40, '_'));
}

}  // namespace morvane
