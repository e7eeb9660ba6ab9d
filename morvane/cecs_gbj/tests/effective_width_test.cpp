// Effective width of one plate under CECS102:98, called directly on a record: every report line
// and every stored portion is compared with values worked out by hand.
#include "morvane/cecs_gbj/engine.h"
#include "morvane/core/tests/test_forms.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace morvane {
namespace {

// Cuts the text at each CR LF and drops the pair, so text that ends in CR LF gives no extra empty
// entry and empty text gives an empty vector. An empty report line still comes out as an empty
// string.
std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            // A tail without its CR LF keeps its words but gets a marker, so the comparison with
            // the expected lines fails and the failure output shows the reason. Dropping the tail
            // would hide an unfinished line.
            out.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// Indents of the two levels of line the plate calculation writes: 11 blanks for a main step and 15
// for a detail below it. The blanks belong to the compared text, so a changed indent in the report
// fails the cases.
std::string m(const std::string& s) { return std::string(11, ' ') + s; }
std::string d(const std::string& s) { return std::string(15, ' ') + s; }

// One call and its full expected result. s1 and s2 go in as the first two arguments, lines holds
// the whole text in order without CR LF, and flag is the value reduceflag must have afterwards.
struct PlateCase {
    const char* name;
    double s1, s2;
    std::int16_t plate;  // 1 top flange, 2 bottom flange, 3 web
    // 32-bit like the values they are compared with in the record. For a web case b is only stored
    // in the record; the width handed to the call is the height.
    float b, t;
    bool flag;
    std::vector<std::string> lines;
    std::vector<float> portions;  // he1, he2 (and for a flange the copies in its two fields)
};

// GoogleTest finds this overload through the namespace of PlateCase, so it must stay beside the
// struct. It makes a failure print the case name instead of the raw bytes of the object.
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

class PlateTest : public ::testing::TestWithParam<PlateCase> {};

TEST_P(PlateTest, LinesPortionsAndFlag) {
    const PlateCase& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    // The engine is built before the record is filled, so the test also relies on the call reading
    // rec as it stands at that moment, not as it was at construction.
    DesignEngine e(rec, form, host);
    // One height serves all the cases. It is the width of a web, and it also sets the compressed
    // part of a partly compressed flange: stresses of -60 and 120 give 250*60/180 = 83.33,
    // although that flange is only 75 wide.
    rec.h = 250;
    rec.b = c.b;
    rec.t = c.t;
    rec.steelfy = 215;
    rec.reduceflag = !c.flag;  // the call must set it either way
    // The web is measured over the height and a flange over its own width, so the third argument
    // has to match the plate code in the fourth.
    e.youxiaokuandu_code1(c.s1, c.s2, c.plate == 3 ? rec.h : rec.b, c.plate);

    // Compares the vectors whole, so a missing, additional or reordered line fails just as a wrong
    // number does.
    EXPECT_EQ(reportLines(rec.filestring), c.lines);
    // The flag does not follow from the portions alone. WebBetaMinusOne and WebBetaMinusOneAboveFy
    // both store 50 and 200, but the second has a stress of 250 against fy = 215 and must raise
    // the flag.
    EXPECT_EQ(rec.reduceflag, c.flag);
    // Fatal on purpose: the lines below index both entries, so a case written with fewer must end
    // here.
    ASSERT_EQ(c.portions.size(), 2u);
    // Exact 32-bit equality, because the stored portions are already floored to two decimals. A
    // tolerance would hide the loss of one hundredth that some cases are there to pin down. For
    // example, 2*75/(5-1.533) = 43.265 is stored as 43.26.
    EXPECT_EQ(rec.he1, c.portions[0]);
    EXPECT_EQ(rec.he2, c.portions[1]);
    // A flange result is stored twice, in he1 and he2 and in the two fields of that flange. A web
    // has only he1 and he2, so plate 3 needs no further comparison.
    if (c.plate == 1) {
        EXPECT_EQ(rec.be11, c.portions[0]);
        EXPECT_EQ(rec.be12, c.portions[1]);
    } else if (c.plate == 2) {
        EXPECT_EQ(rec.be21, c.portions[0]);
        EXPECT_EQ(rec.be22, c.portions[1]);
    }
}

// Shared start of the kσ line; each case appends its value, floored to three decimals. With β =
// 1.25 the root is 2.236 and 1+β is 2.25, so kσ = 16/4.486 = 3.566. The cases that use 1.087 times
// a stress spell out their own line instead.
const char* kK = "kσ=16/(sqrt((1+β)^2+0.112*(1-β^2))^0.5+(1+β))＝";
// Shared start of the slenderness line. For b = 75, t = 2.5 and kσ = 3.566 it gives
// 75/(2.5*28.1*1.888*1.045) = 0.54. A web puts its height of 250 in the place of b, and trailing
// zeros are not printed.
const char* kL = "λp=b/(t*28.1*kσ^0.5*(235/fy)^0.5)＝";

// The cases cross the three slenderness ranges with full and partial compression. ρ is 1 up to
// 0.8; at 1.081 it is 1-0.9*0.281 = 0.747; at 1.802 it is 0.64-0.24*0.602 = 0.495. Each
// intermediate value is floored before the next step uses it, so expected numbers must be worked
// in the printed order. The case name becomes the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Plates, PlateTest,
    ::testing::Values(
        PlateCase{"TopFlangeFullyEffective", 150, 120, 1, 75, 2.5f, false,
                  {m("截面边缘正应力比值β=σ7/σ8＝150/120=1.25"), m(std::string(kK) + "3.566"),
                   m(std::string(kL) + "0.54"), m("因为λp<=0.8,ρ=1.000"), m("截面全部受压,be=ρ*bw=1*75=75"),
                   d("be11=2*be/(5-β)=2*75/(5-1.25)=40"), d("be12= be-be11=75-40=35"),
                   d("be11+be12=40+35=75>=b=75并且σ7<σ8<fy=215MPa"), m("上翼缘满足强度要求!")},
                  {40, 35}},
        // ρ below 1: the portions are stored, the detail line shows floor2 of the 32-bit 47.8.
        PlateCase{"WideThinFlangeReduced", 150, 120, 1, 120, 2, true,
                  {m("截面边缘正应力比值β=σ7/σ8＝150/120=1.25"), m(std::string(kK) + "3.566"),
                   m(std::string(kL) + "1.081"), m("因为0.8<λp<=1.2,ρ=1-0.9*(λp-0.8)=0.747"),
                   m("截面全部受压,be=ρ*bw=0.747*120=89.64"), d("be11=2*be/(5-β)=2*89.64/(5-1.25)=47.79"),
                   d("be12= be-be11=89.64-47.8=41.84")},
                  {47.8f, 41.84f}},
        // 43.26 held in 32 bits prints 43.25 through floor2, 43.26 as it stands; the 32-bit sum is 75.
        PlateCase{"StoredTwoDecimalsLoseOneHundredth", 230, 150, 1, 75, 2.5f, false,
                  {m("截面边缘正应力比值β=σ7/σ8＝230/150=1.533"), m(std::string(kK) + "3.177"),
                   m(std::string(kL) + "0.572"), m("因为λp<=0.8,ρ=1.000"), m("截面全部受压,be=ρ*bw=1*75=75"),
                   d("be11=2*be/(5-β)=2*75/(5-1.533)=43.25"), d("be12= be-be11=75-43.26=31.74"),
                   d("be11+be12=43.26+31.74=75>=b=75并且σ7<σ8<fy=215MPa"), m("上翼缘满足强度要求!")},
                  {43.26f, 31.74f}},
        PlateCase{"ThirdSlendernessRange", 150, 120, 1, 150, 1.5f, true,
                  {m("截面边缘正应力比值β=σ7/σ8＝150/120=1.25"), m(std::string(kK) + "3.566"),
                   m(std::string(kL) + "1.802"), m("因为1.2<λp,ρ=0.64-0.24*(λp-1.2)=0.495"),
                   m("截面全部受压,be=ρ*bw=0.495*150=74.25"), d("be11=2*be/(5-β)=2*74.25/(5-1.25)=39.59"),
                   d("be12= be-be11=74.25-39.6=34.65")},
                  {39.6f, 34.65f}},
        PlateCase{"StressAboveFyWithFullWidth", 250, 220, 1, 75, 2.5f, true,
                  {m("截面边缘正应力比值β=σ7/σ8＝250/220=1.136"), m(std::string(kK) + "3.752"),
                   m(std::string(kL) + "0.527"), m("因为λp<=0.8,ρ=1.000"), m("截面全部受压,be=ρ*bw=1*75=75"),
                   d("be11=2*be/(5-β)=2*75/(5-1.136)=38.81"), d("be12= be-be11=75-38.81=36.18")},
                  {38.81f, 36.18f}},
        // A partly compressed flange takes its compressed width over the section height.
        PlateCase{"TopFlangePartlyCompressed", -60, 120, 1, 75, 2.5f, false,
                  {m("截面边缘正应力比值β=σ7/σ8＝-60/120=-0.5"), m(std::string(kK) + "14.843"),
                   m(std::string(kL) + "0.265"), m("因为λp<=0.8,ρ=1.000"), m("截面部分受压,he=ρ*hw=1*83.33=83.33"),
                   d("be11=0.4*be=0.4*83.33=33.33"), d("be12=0.6*be=0.6*83.33=216.66"),
                   d("be11+be12=33.33+216.66=249.99>=b=75并且σ7<σ8<fy=215MPa"), m("上翼缘满足强度要求!")},
                  {33.33f, 216.66f}},
        PlateCase{"BottomFlangePartlyCompressed", 50, -100, 2, 75, 2.5f, false,
                  {m("截面边缘正应力比值β=σ4/σ3＝-0.5"), m(std::string(kK) + "14.843"), m(std::string(kL) + "0.265"),
                   m("因为λp<=0.8,ρ=1.000"), m("截面部分受压,be=ρ*bc=1*83.33=83.33"),
                   d("be21=0.4*bc=0.4*83.33=33.33"), d("be22=0.6*hc=0.6*83.33=216.66"),
                   d("be21+be22=33.33+216.66=249.99>b=75并且σ4<σ3<fy=215MPa"), m("下翼缘满足强度要求!")},
                  {33.33f, 216.66f}},
        PlateCase{"BottomFlangeFullyCompressedReduced", 180, 100, 2, 100, 2, true,
                  {m("截面边缘正应力比值β=σ4/σ3＝1.8"), m(std::string(kK) + "2.88"), m(std::string(kL) + "1.002"),
                   m("因为0.8<λp<=1.2,ρ=1-0.9*(λp-0.8)=0.818"), m("截面全部受压,be=ρ*bw=0.818*100=81.8"),
                   d("be21=2*be/(5-β)=2*81.8/(5-1.8)=51.11"), d("be22=be-be21=81.8-51.12=30.68")},
                  {51.12f, 30.68f}},
        // β = -1 exactly with the stresses within fy: kσ = 1.087·σ (no replacement by -0.9999).
        PlateCase{"TopFlangeBetaMinusOne", -100, 100, 1, 75, 2.5f, false,
                  {m("截面边缘正应力比值β=σ7/σ8＝-100/100=-1"), m("kσ=1.087*σ2＝108.7"), m(std::string(kL) + "0.097"),
                   m("因为λp<=0.8,ρ=1.000"), m("截面部分受压,he=ρ*hw=1*125=125"), d("be11=0.4*be=0.4*125=50"),
                   d("be12=0.6*be=0.6*125=200"), d("be11+be12=50+200=250>=b=75并且σ7<σ8<fy=215MPa"),
                   m("上翼缘满足强度要求!")},
                  {50, 200}},
        PlateCase{"WebBetaMinusOne", -120, 120, 3, 75, 2.5f, false,
                  {m("截面边缘正应力比值β=σ4/σ7＝-120/120=-1"), m("kσ=1.087*σ7＝130.44"), m(std::string(kL) + "0.298"),
                   m("因为λp<=0.8,ρ=1.000"), m("截面部分受压,he=ρ*hc=1*125=125"),
                   d("he1=0.6*he+h-hc=0.6*125+250-125=50"), d("he2=0.4*he=0.4*125=200"),
                   d("he1+he2=50+200=250>=h=250并且σ4<σ3<fy=215MPa"), m("腹板满足强度要求!")},
                  {50, 200}},
        // β = -1 with a stress above fy: β becomes -0.9999 and the general formula applies.
        PlateCase{"WebBetaMinusOneAboveFy", -250, 250, 3, 75, 2.5f, true,
                  {m("截面边缘正应力比值β=σ4/σ7＝-250/250=-1"), m(std::string(kK) + "3310.023"),
                   m(std::string(kL) + "0.059"), m("因为λp<=0.8,ρ=1.000"), m("截面部分受压,he=ρ*hc=1*125=125"),
                   d("he1=0.6*he+h-hc=0.6*125+250-125=50"), d("he2=0.4*he=0.4*125=200")},
                  {50, 200}},
        PlateCase{"TopFlangeBetaMinusOneAboveFy", -250, 250, 1, 75, 2.5f, true,
                  {m("截面边缘正应力比值β=σ7/σ8＝-250/250=-1"), m(std::string(kK) + "3310.023"),
                   m(std::string(kL) + "0.017"), m("因为λp<=0.8,ρ=1.000"), m("截面部分受压,he=ρ*hw=1*125=125"),
                   d("be11=0.4*be=0.4*125=50"), d("be12=0.6*be=0.6*125=200")},
                  {50, 200}},
        PlateCase{"WebPartlyCompressedBottomLarger", -150, 120, 3, 75, 2.5f, false,
                  {m("截面边缘正应力比值β=σ7/σ4＝120/-150=-0.8"), m(std::string(kK) + "33.098"),
                   m(std::string(kL) + "0.591"), m("因为λp<=0.8,ρ=1.000"), m("截面部分受压,he=ρ*hc=1*111.11=111.11"),
                   d("he1=0.6*he+h-hc=0.6*111.11+250-111.11=44.44"), d("he2=0.4*he=0.4*111.11=205.54"),
                   d("he1+he2=44.44+205.54=249.98>=h=250并且σ3<σ4<fy=215MPa"), m("腹板缘满足强度要求!")},
                  {44.44f, 205.54f}},
        PlateCase{"WebPartlyCompressedReduced", 120, -150, 3, 75, 1.2f, true,
                  {m("截面边缘正应力比值β=σ4/σ7＝120/-150=-0.8"), m(std::string(kK) + "33.098"),
                   m(std::string(kL) + "1.232"), m("因为1.2<λp,ρ=0.64-0.24*(λp-1.2)=0.632"),
                   m("截面部分受压,he=ρ*hc=0.632*138.88=87.77216"),
                   d("he1=0.6*he+h-hc=0.6*87.77216+250-138.88=163.77"), d("he2=0.4*he=0.4*87.77216=35.1")},
                  {163.77f, 35.1f}},
        PlateCase{"WebFullyCompressedTopLarger", 50, 60, 3, 75, 6, false,
                  {m("截面边缘正应力比值β=σ4/σ7＝50/60=0.833"), m(std::string(kK) + "4.353"),
                   m(std::string(kL) + "0.679"), m("因为λp<=0.8,ρ=1.000"), m("截面全部受压,he=ρ*hw=1*250=250"),
                   d("he2= he-he1=250-119.99=130.01"), d("he1+he2=119.99+130.01=250>=h=250并且σ4<σ7<fy=215MPa"),
                   m("腹板满足强度要求!")},
                  {119.99f, 130.01f}},
        PlateCase{"WebFullyCompressedBottomLarger", 60, 50, 3, 75, 6, false,
                  {m("截面边缘正应力比值β=σ7/σ4＝50/60=0.833"), m(std::string(kK) + "4.353"),
                   m(std::string(kL) + "0.679"), m("因为λp<=0.8,ρ=1.000"), m("截面全部受压,he=ρ*hw=1*250=250"),
                   d("he2= he-he1=250-119.99=130.01"), d("he1+he2=119.99+130.01=250>=h=250并且σ7<σ4<fy=215MPa"),
                   m("腹板满足强度要求!")},
                  {119.99f, 130.01f}},
        PlateCase{"WebFullyCompressedReduced", 50, 60, 3, 75, 5, true,
                  {m("截面边缘正应力比值β=σ4/σ7＝50/60=0.833"), m(std::string(kK) + "4.353"),
                   m(std::string(kL) + "0.815"), m("因为0.8<λp<=1.2,ρ=1-0.9*(λp-0.8)=0.986"),
                   m("截面全部受压,he=ρ*hw=0.986*250=246.5"), d("he2= he-he1=246.5-118.31=128.19")},
                  {118.31f, 128.19f}}),
    [](const ::testing::TestParamInfo<PlateCase>& info) { return std::string(info.param.name); });

// A plate code other than 1, 2 or 3 must leave the report, the flag and the stored portions as
// they were, without throwing.
TEST(PlateCode, OutsideOneToThreeDoesNothing) {
    for (std::int16_t code : {std::int16_t(0), std::int16_t(4), std::int16_t(-1)}) {
        // Both starting values are needed: with only one, a call that wrote that same value into
        // the flag would pass unnoticed.
        for (bool flagBefore : {false, true}) {
            DesignInput rec;
            ScriptedHost host;
            FormInputs form = testing::defaultForm();
            DesignEngine e(rec, form, host);
            rec.h = 250;
            rec.b = 75;
            rec.t = 2.5f;
            rec.steelfy = 215;
            // Marker values that a real calculation would overwrite: these stresses and dimensions
            // on plate 1 give 40 for both fields. Both markers are exact in 32 bits, so they can
            // be compared with plain equality.
            rec.be11 = 37.5f;
            rec.he1 = 125;
            // Text already in the report shows up an append as well as a clearing.
            rec.filestring = "before\r\n";
            rec.reduceflag = flagBefore;
            double s1 = 150, s2 = 120;
            e.youxiaokuandu_code1(s1, s2, rec.b, code);
            EXPECT_EQ(rec.filestring, "before\r\n");
            EXPECT_EQ(rec.reduceflag, flagBefore);
            EXPECT_EQ(rec.be11, 37.5f);
            EXPECT_EQ(rec.he1, 125.0f);
        }
    }
}

// Stresses that leave the formulas without a value stop the run with a message naming the plate.
struct BrokenPlate {
    double s1, s2;
    std::int16_t plate;
    // A piece of text that the exception's message must contain, either the plate's name or the
    // offending value.
    const char* mustName;
};

// These cases have no name, so a failure is identified by its two stresses and the plate code.
void PrintTo(const BrokenPlate& c, std::ostream* os) { *os << c.s1 << "/" << c.s2 << " plate " << c.plate; }

class BrokenPlateTest : public ::testing::TestWithParam<BrokenPlate> {};

TEST_P(BrokenPlateTest, StopsWithAClearReason) {
    const BrokenPlate& c = GetParam();
    DesignInput rec;
    ScriptedHost host;
    FormInputs form = testing::defaultForm();
    DesignEngine e(rec, form, host);
    rec.h = 250;
    rec.b = 75;
    rec.t = 2.5f;
    rec.steelfy = 215;
    // Caught by hand because the message is examined too. FAIL leaves the test when nothing is
    // thrown, and an exception of another type is not caught here and so fails the test as well.
    try {
        e.youxiaokuandu_code1(c.s1, c.s2, c.plate == 3 ? rec.h : rec.b, c.plate);
        FAIL() << "no stop";
    } catch (const RunStopped& stop) {
        EXPECT_NE(std::string(stop.what()).find(c.mustName), std::string::npos) << stop.what();
    }
    // Looks at the text in the record after the stop, so a broken number written just before the
    // throw is found even though the message itself is clear.
    EXPECT_EQ(rec.filestring.find("nan"), std::string::npos);
    EXPECT_EQ(rec.filestring.find("inf"), std::string::npos);
}

// The two kinds of flange failure come from the same formula. With β = -1.1 the radicand is
// 0.01-0.0235, below zero. With β = -1.5 it is 0.25-0.14 = 0.11, whose root of 0.332 added to 1+β
// = -0.5 makes the coefficient negative. A test of the radicand alone would therefore miss the
// second kind.
INSTANTIATE_TEST_SUITE_P(Plates, BrokenPlateTest,
                         ::testing::Values(
                             // β below -1 on a flange: negative radicand or coefficient.
                             BrokenPlate{150, -100, 1, "β=-1.5<-1"},
                             BrokenPlate{-300, 100, 2, "下翼缘"},
                             BrokenPlate{-110, 100, 1, "β=-1.1<-1"},
                             // β = -1 with a tensile σ2: kσ = 1.087·σ2 is negative.
                             BrokenPlate{100, -100, 1, "kσ=-108.7"},
                             // A zero stress as the ratio's denominator, and a plate without stress.
                             BrokenPlate{80, 0, 1, "上翼缘端点应力为零"},
                             BrokenPlate{0, 0, 3, "腹板端点应力为零"}));

}  // namespace
}  // namespace morvane
