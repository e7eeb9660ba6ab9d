#include "morvane/engine/engine.h"
#include "morvane/engine/input_fields.h"

namespace morvane {

void DesignEngine::digitalinput() {
    const FormInputs& f = window_;
    unreadable_.clear();
    // A number the field cannot hold reads as 0 and is noted, so that the run can stop instead
    // of computing with a value nobody typed.
    for (const InputField& field : kInputFields) {
        if (copyField(field, f, in)) continue;
        if (!unreadable_.empty()) unreadable_ += "、";
        unreadable_ += field.label;
    }

    if (f.Combo1 == 0) {
        in.steelfy = 215;
        in.steelfv = 125;
    } else if (f.Combo1 == 1) {
        in.steelfy = 315;
        in.steelfv = 185;
    } else {
        in.errstr = "请输入钢材型号!";
    }
    if (f.Combo2 < 0 || f.Combo2 > 2) in.errstr = "请输入挠度限值!";
    if (f.Combo3 >= 0 && f.Combo3 <= 2) {
        in.latiaonum = static_cast<std::int16_t>(f.Combo3);
    } else {
        in.errstr = "请输入拉条数量!";
    }
}

void DesignEngine::setLabout(const std::string& text) {
    labout_ = text;
    host.setLabout(labout_);
}

void DesignEngine::appendLabout(const std::string& text) {
    labout_ += text;
    host.setLabout(labout_);
}

}  // namespace morvane
