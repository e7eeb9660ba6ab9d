#include "site/cotterm/cotterm_form.h"

#include "common/numtext.h"

namespace cotterm {

std::vector<Message> CottermForm::onCommand1() {
    std::vector<Message> messages;
    for (const site::Field& f : kFields)
        if (f.role == site::Role::input && text[f.box].empty()) messages.push_back({kEmptyInput, kErrorTitle});
    if (!messages.empty()) return messages;

    // A text that is no number would otherwise be computed as some arbitrary value.
    double v[4] = {};
    for (const site::Field& f : kFields) {
        if (f.role != site::Role::input) continue;
        common::WholeNumber n = common::readWholeNumber(text[f.box]);
        if (n.status == common::WholeStatus::notANumber)
            messages.push_back({std::string(f.label) + "不是有效的数字！", kErrorTitle});
        else if (n.status == common::WholeStatus::overflow)
            messages.push_back({std::string(f.label) + "超出范围！", kErrorTitle});
        v[f.box] = n.value;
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
