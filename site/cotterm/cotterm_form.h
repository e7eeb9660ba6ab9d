// Painted surface of a pipe and the surface and volume of its insulation layer.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace cotterm {

inline constexpr double kPi = 3.1415916;

inline constexpr const char* kErrorTitle = "输入出错";
inline constexpr const char* kEmptyInput = "输入参数不能为空！";

// The labels of Text1..Text6 (index 0 unused).
extern const std::array<const char*, 7> kLabels;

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
