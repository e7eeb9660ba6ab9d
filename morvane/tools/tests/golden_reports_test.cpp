// Whole outputs of morvane-report, byte for byte: the report and the JSON of designs under every
// code, held against the files in tests/data. The engine may be reorganised freely underneath;
// what a design file gives on the command line may not change by a byte without a golden file
// changing with it.
//
// The golden files were written by the program itself after its numbers had been checked by an
// independent recalculation:
//   morvane-report [ANSWERS] DESIGN.in > NAME.txt          (a run that stops: 2> NAME.err)
//   morvane-report --json [ANSWERS] DESIGN.in > NAME.json
// Each GB/T 50018-2025 design is there for the branches its row names; the row's phrases prove
// that it still takes them, so that a golden file rewritten by mistake cannot quietly stop
// guarding the branch it was made for.
#include "common/tests/file_text.h"
#include "common/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using testtools::quote;
using testtools::slurp;

// One line of output as a message shows it: its CR and other control bytes made visible, so that
// a line that differs only in its ending says so.
std::string shown(std::string_view line) {
    std::string out;
    for (char c : line) {
        if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20) out += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
        else out += c;
    }
    return out;
}

std::string_view lineAt(std::string_view text, std::size_t from) {
    if (from >= text.size()) return "<end of output>";
    const std::size_t end = text.find('\n', from);
    return text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
}

// Empty when equal; else the first line that differs, numbered from 1, as expected and as got.
std::string firstDifference(std::string_view expected, std::string_view got) {
    if (expected == got) return {};
    const auto [e, g] = std::mismatch(expected.begin(), expected.end(), got.begin(), got.end());
    const std::size_t at = static_cast<std::size_t>(e - expected.begin());
    const std::size_t lineStart = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1;  // npos + 1 is 0
    const auto number = std::count(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n') + 1;
    return "first difference in line " + std::to_string(number) + " (byte " + std::to_string(at) + " of " +
           std::to_string(expected.size()) + " expected, " + std::to_string(got.size()) + " got)\n  expected: " +
           shown(lineAt(expected, lineStart)) + "\n  got:      " + shown(lineAt(got, lineStart));
}

// A design and what its run must give.
struct Golden {
    const char* name;
    const char* design;   // "examples/NAME.in", or a file under tests/data
    const char* answers;  // arguments before the file (a GBJ18-87 run's --web-ratio answers)
    const char* golden;   // tests/data/<golden>.txt and .json; .err in place of .txt for a stop
    bool stops;           // the run stops: exit 2, its message on standard error, no report
    std::vector<std::string> branches;  // what the report (or the stop's message) must say
};
void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

const std::string kCr = "\r\n";
// The text ending a plate's reduced strip, right before the second plate (the top flange): the
// strip was the web's.
const std::string kWebReducedThenFlange = "(转角部分全部有效)" + kCr + "         (2)上翼缘";

const Golden kDesigns[] = {
    // ---- GB/T 50018-2025 ----
    {"gbt_default_no_rods_suction_fails_web_reduced", "examples/default-gbt50018.in", "", "gbt50018/default-gbt50018",
     false,
     {"   12.跨中拉条数量为:n=0根" + kCr, "跨间无侧向支承:μb=1.00", "(风吸力)" + kCr,
      "屋面不能阻止檩条上翼缘侧移和扭转,C形檩条的下翼缘仍按式9.2.1-3计算",
      "风吸力作用下稳定不满足要求!(式9.2.1-3)(**************)", "<三>风吸力作用下的挠度计算<1.0恒+1.0风(吸力)>",
      "距σ4边43.79mm至58.48mm" + kWebReducedThenFlange}},
    {"gbt_warehouse_one_rod_suction_passes", "examples/warehouse-gbt50018.in", "", "gbt50018/warehouse-gbt50018", false,
     {"   12.跨中拉条数量为:n=1根" + kCr, "跨中设一道侧向支承(拉条):μb=0.50", "My=-qx*L^2/32=", "(跨中拉条处,集中荷载由拉条承担)",
      "风吸力作用下稳定满足要求!(式9.2.1-3)" + kCr, "因为φbx>0.7,以φ'bx代替φbx",
      "翼缘为部分加劲板件"}},
    {"gbt_workshop_two_rods_q355_sheeting_restrains", "examples/workshop-gbt50018.in", "", "gbt50018/workshop-gbt50018",
     false,
     {"   12.跨中拉条数量为:n=2根" + kCr, "   13.钢材:Q345(本标准表4.2.1无Q345,按Q355取值),f=300MPa,fv=175MPa,fy=355MPa",
      "拉条处:Mx=qy*L^2/9=", "拉条处:My=-(qx*L^2/90+0.075*Px*L/3)=", "荷载组合一拉条处截面强度验算",
      "因为屋面能阻止檩条侧向失稳和扭转", "风吸力作用下下翼缘的稳定计算(第9.2.1条第3款,式9.2.1-3)",
      "距σ7边40.69mm至78.30mm" + kWebReducedThenFlange}},
    {"gbt_wind_pressure_short_lip", "gbt50018/pressure-short-lip.in", "", "gbt50018/pressure-short-lip", false,
     {"=0.38KN/m2(风压力)" + kCr, "   D.荷载组合四<1.3恒+1.5活+0.9*1.5积灰+0.6*1.5风>" + kCr,
      "   E.荷载组合五<1.3恒+1.5风+0.7*1.5活+0.9*1.5积灰>" + kCr,
      "卷边a/t=3.20<表5.6.7最小值7.02(b/t=24.00),卷边不能作为翼缘的边加劲,翼缘按非加劲板件计算",
      "(2)上翼缘(非加劲板件),b=60.00mm", "不计入的宽度bc-be=6.15mm", "距σ7边32.31mm至33.29mm" + kWebReducedThenFlange,
      "qk4<1.0恒+1.0风+0.7活+0.9积灰>"}},
    // GB 55001: the dust leads with the wind accompanying, and it governs: 205.73 MPa > 205.
    {"gbt_dust_leads_with_wind", "gbt50018/dust-leads-with-wind.in", "", "gbt50018/dust-leads-with-wind", false,
     {"   G.荷载组合七<1.3恒+1.5积灰+0.7*1.5活+0.6*1.5风>" + kCr,
      "最大应力|σ8|=205.73MPa>f=205MPa,荷载组合七跨中截面强度不满足要求!",
      "qk5<1.0恒+1.0积灰+0.7活+0.6风>=(qD+qA+0.7*qL)*a*cos(α)+0.6*wk*a=",
      "控制验算为荷载组合七跨中截面强度(strength_7)"}},
    {"gbt_no_wind_snow_two_rods_under_gravity", "gbt50018/no-wind-snow.in", "", "gbt50018/no-wind-snow", false,
     {"   C.荷载组合三:风荷载为零,本组合不计算" + kCr, "取较大值:雪荷载qS=0.60KN/m2",
      "施工检修集中荷载标准值不小于1.0KN(GB51022-2015第4.1.4条),取Qc=1.00KN",
      "跨间有两道等距离侧向支承(拉条):μb=0.33", "σ=σ8=273.23MPa<=f=300MPa,荷载组合一稳定满足要求!(式9.2.1-2)",
      ":τcr=855000/(h0/t)^2="}},
    // Stops: each kind of reason the run refuses a design for, in the order it tests them (the
    // input checks by one field each of "not negative" and "above zero"). The stop for φbx <= 0
    // has no row: sqrt(η^2+ζ)+η stays positive while ζ > 0, and no design tried reached it.
    {"gbt_stop_negative_load", "gbt50018/stop-negative-dead-load.in", "", "gbt50018/stop-negative-dead-load", true,
     {"屋面恒载必须为不小于零的数值"}},
    {"gbt_stop_height_factor_not_positive", "gbt50018/stop-height-factor-zero.in", "", "gbt50018/stop-height-factor-zero",
     true, {"风压高度变化系数必须为大于零的数值"}},
    {"gbt_stop_thickness_below_2mm", "gbt50018/stop-thin-wall.in", "", "gbt50018/stop-thin-wall", true,
     {"壁厚t=1.80mm:", "表4.2.1只给出壁厚2mm≤t≤20mm"}},
    {"gbt_stop_not_a_lipped_channel", "gbt50018/stop-not-a-lipped-channel.in", "", "gbt50018/stop-not-a-lipped-channel",
     true, {"截面尺寸不能构成卷边槽形截面"}},
    {"gbt_stop_web_beyond_table_3_2_2", "gbt50018/stop-web-ratio.in", "", "gbt50018/stop-web-ratio", true,
     {"腹板宽厚比h/t=300.00超过表3.2.2加劲板件的最大宽厚比250"}},
    {"gbt_stop_lip_beyond_table_3_2_2", "gbt50018/stop-lip-ratio.in", "", "gbt50018/stop-lip-ratio", true,
     {"卷边宽厚比a/t=50.00超过表3.2.2非加劲板件的最大宽厚比45"}},
    {"gbt_stop_flange_beyond_table_3_2_2", "gbt50018/stop-flange-ratio.in", "", "gbt50018/stop-flange-ratio", true,
     {"翼缘宽厚比b/t=75.00超过表3.2.2部分加劲板件的最大宽厚比60"}},
    {"gbt_stop_unstiffened_flange_beyond_table_3_2_2", "gbt50018/stop-unstiffened-flange-ratio.in", "",
     "gbt50018/stop-unstiffened-flange-ratio", true,
     {"小于表5.6.7的最小值10.00,翼缘应按非加劲板件计算,其宽厚比b/t=50.00超过表3.2.2非加劲板件的最大宽厚比45"}},
    {"gbt_stop_out_of_range", "gbt50018/stop-out-of-range.in", "", "gbt50018/stop-out-of-range", true,
     {"计算结果超出数值范围"}},
    // ---- the other two codes' examples ----
    {"cecs_default", "examples/default.in", "", "cecs-gbj/default", false,
     {"   18.计算规范:门式钢架轻型房屋钢结构技术规程CECS102:98" + kCr}},
    {"cecs_warehouse", "examples/warehouse-cecs.in", "", "cecs-gbj/warehouse-cecs", false,
     {"   18.计算规范:门式钢架轻型房屋钢结构技术规程CECS102:98" + kCr, "   12.跨中拉条数量为:n=1根" + kCr}},
    {"gbj_workshop", "examples/workshop-gbj.in", "--web-ratio 150 --web-ratio 150", "cecs-gbj/workshop-gbj", false,
     {"   18.计算规范:冷弯薄壁型钢结构技术规范GBJ18-87" + kCr, "           腹板有效宽厚比为:htf3=150" + kCr}},
};

class GoldenReports : public testtools::TempFolderTest, public ::testing::WithParamInterface<Golden> {
protected:
    GoldenReports() : TempFolderTest("golden-reports") {}

    struct Outcome {
        int status = -1;
        std::string out, err;
    };

    Outcome run(const std::string& options) {
        const Golden& g = GetParam();
        const std::string design = std::string_view(g.design).starts_with("examples/")
                                       ? std::string(EXAMPLES_DIR) + "/" + (g.design + 9)
                                       : std::string(TEST_DATA_DIR) + "/" + g.design;
        const std::string cmd = quote(MORVANE_REPORT) + " " + options + " " + g.answers + " " + quote(design) + " >" +
                                quote((dir / "out").string()) + " 2>" + quote((dir / "err").string());
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out"), slurp(dir / "err")};
    }

    // The golden file, which must be there: a missing one would read as empty and pass an empty output.
    static std::string golden(const char* extension) {
        const fs::path path = fs::path(TEST_DATA_DIR) / (std::string(GetParam().golden) + extension);
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
        return slurp(path);
    }
};

TEST_P(GoldenReports, report_is_the_golden_byte_for_byte) {
    const Golden& g = GetParam();
    const Outcome o = run("");
    if (g.stops) {
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        const std::string diff = firstDifference(golden(".err"), o.err);
        EXPECT_TRUE(diff.empty()) << "standard error: " << diff;
    } else {
        ASSERT_EQ(o.status, 0) << o.err;
        const std::string diff = firstDifference(golden(".txt"), o.out);
        EXPECT_TRUE(diff.empty()) << "report: " << diff;
    }
    for (const std::string& branch : g.branches)
        EXPECT_NE((g.stops ? o.err : o.out).find(branch), std::string::npos) << "does not say: " << shown(branch);
}

TEST_P(GoldenReports, json_is_the_golden_byte_for_byte) {
    const Golden& g = GetParam();
    const Outcome o = run("--json");
    EXPECT_EQ(o.status, g.stops ? 2 : 0) << o.err;
    const std::string diff = firstDifference(golden(".json"), o.out);
    EXPECT_TRUE(diff.empty()) << "JSON: " << diff;
    // A stop's JSON names the same reason as its message.
    if (g.stops) {
        for (const std::string& branch : g.branches) EXPECT_NE(o.out.find(branch), std::string::npos) << branch;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, GoldenReports, ::testing::ValuesIn(kDesigns),
                         [](const ::testing::TestParamInfo<Golden>& i) { return std::string(i.param.name); });

}  // namespace
