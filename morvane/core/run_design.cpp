#include "morvane/core/run_design.h"

#include "morvane/core/design_code.h"

namespace morvane {

void showStop(Host& host, const RunOutcome& outcome) {
    if (outcome.gaveReport()) return;
    host.message(outcome.message,
                 outcome.stop == StopReason::incompleteInputs ? kIncompleteTitle : kStoppedTitle, true);
}

std::string readInputs(DesignRecord& record, const FormInputs& f) {
    std::string unreadable;
    // A number the field cannot hold reads as 0 and is noted, so that the run can stop instead
    // of computing with a value nobody typed.
    for (const InputField& field : kInputFields) {
        if (copyField(field, f, record)) continue;
        if (!unreadable.empty()) unreadable += "、";
        unreadable += field.label;
    }

    // Each list without a choice names itself; the last one's message stands.
    for (const ListField& list : kListFields)
        if (chosen(list, f) < 0) record.errstr = list.missing;
    if (const int steel = chosen(kSteelList, f); steel >= 0) {
        record.steelfy = kSteelGrades[static_cast<std::size_t>(steel)].f;
        record.steelfv = kSteelGrades[static_cast<std::size_t>(steel)].fv;
    }
    if (const int rods = chosen(kSagRodList, f); rods >= 0) record.latiaonum = static_cast<std::int16_t>(rods);
    return unreadable;
}

std::optional<RunOutcome> readOrStop(DesignRecord& record, const FormInputs& form) {
    const std::string unreadable = readInputs(record, form);
    RunOutcome outcome;
    if (!record.errstr.empty()) {
        outcome.stop = StopReason::incompleteInputs;
        outcome.message = record.errstr;
        record.errstr.clear();
        return outcome;
    }
    if (!unreadable.empty()) {
        outcome.stop = StopReason::inputsOutOfRange;
        outcome.message = "以下输入数据超出数值范围：" + unreadable + "，请核对后重新输入!";
        return outcome;
    }
    return std::nullopt;
}

std::string progressInputsRead() { return "数据输入正确!" + std::string(18, ' '); }
std::string progressSectionComputed() { return "截面特性计算完毕!" + std::string(14, ' '); }
std::string progressCombinationsComputed() { return "荷载组合计算完毕!" + std::string(14, ' '); }

RunOutcome runDesign(DesignRecord& record, const FormInputs& form, Host& host) {
    return designCode(form.code).run(record, form, host);
}

}  // namespace morvane
