// Rows worked by hand, shared by the command's tests and the windows' tests: each gives the cells
// of a table row and what the window then shows (a text ending in "…" is a prefix: an integral
// known to the digits worked by hand). A refused row names the message it is refused with.
#pragma once

#include "site/takeoff/takeoff.h"

#include <string>
#include <utility>
#include <vector>

namespace takeoff::testing {

struct Case {
    const char* name;
    Kind kind;
    Cells cells;
    std::vector<std::pair<std::string, std::string>> shows;
    std::string message;  // empty for a computed row
};

// A row computed as the command computes each row of a table: by its kind's own computation.
inline RowOutcome computedRow(Kind kind, const Cells& cells) {
    const KindInfo& info = kindInfo(kind);
    return info.compute(info, cells);
}

inline bool matches(const std::string& expected, const std::string& actual) {
    const std::string ellipsis = "…";
    if (expected.ends_with(ellipsis)) {
        std::string prefix = expected.substr(0, expected.size() - ellipsis.size());
        return actual.rfind(prefix, 0) == 0;
    }
    return actual == expected;
}

inline const std::vector<Case>& handWorkedCases() {
    static const std::vector<Case> cases = {
        // V = (10 + 0.66)(8 + 0.66)·2 + 0.66²·2³/12 = 184.9216; Vw with H = 1: 86.0852
        {"pit_class_three",
         Kind::pit,
         {{"Text1", "2"}, {"Text2", "1"}, {"Text3", "10"}, {"Text4", "8"}, {"Combo1", "三类土"}, {"Combo2", "人工施工"}},
         {{"Text5", "0.33"}, {"Text8", "0.33"}, {"Text9", "184.922"}, {"Text10", "86.085"}, {"Text11", "98.836"}},
         ""},
        // at the start depth itself no slope: 5·4·1.2
        {"pit_at_start_depth",
         Kind::pit,
         {{"Text1", "1.2"}, {"Text3", "5"}, {"Text4", "4"}, {"Combo1", "一类土"}, {"Combo2", "机施坑上"}},
         {{"Text5", "0.00"}, {"Text9", "24.000"}, {"Text10", ""}, {"Text11", "24.000"}},
         ""},
        // k1 = Text5, k2 = Text7 along the length, k3 = Text6, k4 = Text8 along the width:
        // (6 + 0.8·1.5)(4 + 0.6·1.5)·3 + 0.8·0.6·27/12 = 105.84 + 1.08; Vw = 6.4·4.3 + 0.48/12
        {"pit_typed_slopes",
         Kind::pit,
         {{"Text1", "3"}, {"Text2", "1"}, {"Text3", "6"}, {"Text4", "4"},
          {"Text5", "0.5"}, {"Text6", "0.2"}, {"Text7", "0.3"}, {"Text8", "0.4"}},
         {{"Text9", "106.920"}, {"Text10", "27.560"}, {"Text11", "79.360"}},
         ""},
        {"pit_depth_with_a_unit",
         Kind::pit,
         {{"Text1", "2m"}, {"Text3", "10"}, {"Text4", "8"}, {"Combo1", "三类土"}, {"Combo2", "人工施工"}},
         {{"Text9", ""}, {"Text10", ""}, {"Text11", ""}},
         "挖土深度不是有效的数字！"},
        {"pit_volume_beyond_range",
         Kind::pit,
         {{"Text1", "1e10"}, {"Text3", "1e200"}, {"Text4", "1e200"}, {"Combo1", "四类土"}, {"Combo2", "人工施工"}},
         {{"Text5", "0.25"}, {"Text9", "超出范围"}, {"Text10", ""}, {"Text11", "超出范围"}},
         ""},
        // rings: (100 + 50)·6.28318530717958; the window's opening overlap 30 when the table has none
        {"helix_defaults",
         Kind::helix,
         {{"TxtDH", "100"}, {"TxtXH", "20"}, {"TxtXR", "100"}, {"TxtDR", "200"}},
         {{"OptMethod", "变步长辛卜生求积法"}, {"TxtOut1", "2358.95054844…"}, {"TxtOut2", "942.477796076937"},
          {"TxtOut3", "30"}, {"TxtOut4", "3331.42834451…"}},
         ""},
        // height and pitch, top and bottom exchanged by the window; no overlap
        {"helix_exchanged_romberg",
         Kind::helix,
         {{"TxtDH", "20"}, {"TxtXH", "100"}, {"TxtXR", "200"}, {"TxtDR", "100"}, {"OptMethod", "龙贝格求积法"},
          {"TxtOut3", "0"}},
         {{"TxtDH", "100"}, {"TxtXH", "20"}, {"TxtXR", "100"}, {"TxtDR", "200"}, {"TxtOut1", "2358.95054844…"},
          {"TxtOut2", "942.477796076937"}, {"TxtOut4", "3301.42834451…"}},
         ""},
        {"helix_pitch_not_a_number",
         Kind::helix,
         {{"TxtDH", "100"}, {"TxtXH", "2O"}, {"TxtXR", "100"}, {"TxtDR", "200"}},
         {{"TxtOut1", ""}, {"TxtOut2", ""}, {"TxtOut3", "30"}, {"TxtOut4", ""}},
         "螺旋线间距不是有效的数字！"},
        // no turns: the helix has no length, the rings are still measured
        {"helix_zero_pitch",
         Kind::helix,
         {{"TxtDH", "100"}, {"TxtXH", "0"}, {"TxtXR", "100"}, {"TxtDR", "200"}},
         {{"TxtOut1", "超出范围"}, {"TxtOut2", "942.477796076937"}, {"TxtOut4", "超出范围"}},
         ""},
        {"pipe_by_hand",
         Kind::pipe,
         {{"Text1", "100"}, {"Text2", "50"}, {"Text3", "10"}},
         {{"Text4", "3.1415916"}, {"Text5", "6.2831832"}, {"Text6", "0.23561937"}},
         ""},
        // no pipe: S2 = 2δ·π·L/1000, V = π·L·(δ/1000)²
        {"pipe_zero_diameter",
         Kind::pipe,
         {{"Text1", "0"}, {"Text2", "50"}, {"Text3", "10"}},
         {{"Text4", "0"}, {"Text5", "3.1415916"}, {"Text6", "0.07853979"}},
         ""},
        {"pipe_no_length",
         Kind::pipe,
         {{"Text1", "100"}, {"Text2", "50"}, {"Text3", ""}},
         {{"Text4", ""}, {"Text5", ""}, {"Text6", ""}},
         "输入参数不能为空！"},
        {"pipe_surface_beyond_range",
         Kind::pipe,
         {{"Text1", "1e300"}, {"Text2", "1e300"}, {"Text3", "1e300"}},
         {{"Text4", "超出范围"}, {"Text5", "超出范围"}, {"Text6", "超出范围"}},
         ""},
    };
    return cases;
}

}  // namespace takeoff::testing
