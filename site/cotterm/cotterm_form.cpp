#include "site/cotterm/cotterm_form.h"

#include "common/numtext.h"

namespace cotterm {

const std::array<const char*, 7> kLabels = {
    "", "管道外径（MM）", "保温厚度（MM）", "管道长度（M）", "管道外表面积（M2）", "保温层表面积（M2）", "保温层体积（M3）",
};

std::vector<Message> CottermForm::onCommand1() {
    std::vector<Message> messages;
    for (int i = 1; i <= 3; ++i)
        if (text[i].empty()) messages.push_back({kEmptyInput, kErrorTitle});
    if (!messages.empty()) return messages;

    // A text that is no number would otherwise be computed as some arbitrary value.
    double v[4] = {};
    for (int i = 1; i <= 3; ++i) {
        common::WholeNumber n = common::readWholeNumber(text[i]);
        if (n.status == common::WholeStatus::notANumber)
            messages.push_back({std::string(kLabels[i]) + "不是有效的数字！", kErrorTitle});
        else if (n.status == common::WholeStatus::overflow)
            messages.push_back({std::string(kLabels[i]) + "超出范围！", kErrorTitle});
        v[i] = n.value;
    }
    if (!messages.empty()) return messages;

    double D = v[1], delta = v[2], L = v[3];
    double S1 = L * kPi * D / 1000;
    double S2 = (2 * delta + D) * kPi * L / 1000;
    double Ro = (D / 2 + delta) / 1000;
    double Ri = D / 2000;
    double V = (Ro * Ro - Ri * Ri) * (L * kPi);
    text[4] = common::toText(S1);
    text[5] = common::toText(S2);
    text[6] = common::toText(V);
    return messages;
}

void CottermForm::onCommand2() {
    for (std::string& t : text) t.clear();
}

}  // namespace cotterm
