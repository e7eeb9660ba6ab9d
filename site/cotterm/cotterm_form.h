// Painted surface of a pipe and the surface and volume of its insulation layer.
#pragma once

#include "site/field.h"

#include <array>
#include <string>
#include <vector>

namespace cotterm {

inline constexpr double kPi = 3.1415916;

inline constexpr const char* kErrorTitle = "输入出错";
inline constexpr const char* kEmptyInput = "输入参数不能为空！";

// The window's controls: box i is Texti, text[i] of the form.
inline constexpr std::array<site::Field, 6> kFields = {
    site::input("Text1", "管道外径（MM）", 1), site::input("Text2", "保温厚度（MM）", 2),
    site::input("Text3", "管道长度（M）", 3), site::result("Text4", "管道外表面积（M2）", 4),
    site::result("Text5", "保温层表面积（M2）", 5), site::result("Text6", "保温层体积（M3）", 6),
};

struct Message {
    std::string text;
    std::string title;
};

// The window's texts: text[i] is the text of Texti (1..6).
struct CottermForm {
    std::array<std::string, 7> text{};

    // "计算": the messages to show, in order; the results change only when there are none.
    std::vector<Message> onCommand1();
    // "清除"
    void onCommand2();
};

}  // namespace cotterm
