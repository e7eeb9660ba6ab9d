#include "morvane/selection/selection.h"

#include "common/numtext.h"
#include "morvane/engine/engine.h"
#include "morvane/engine/input_fields.h"

#include <cmath>
#include <algorithm>
#include <deque>

namespace morvane {
namespace {

// The run's prompts answered from a fixed list; boxes kept so that a stop can be told.
struct SelectionHost : Host {
    std::deque<std::string> answers;
    bool repeatLast = false;
    bool ranOut = false;
    std::string stopMessage;
    void message(const std::string& text, const std::string& title, bool) override {
        if (title == kStoppedTitle || title == kIncompleteTitle) stopMessage = text;
    }
    std::optional<std::string> prompt(const std::string&, const std::string&) override {
        if (answers.empty()) {
            ranOut = true;
            return std::nullopt;
        }
        std::string a = answers.front();
        if (!repeatLast || answers.size() > 1) answers.pop_front();
        return a;
    }
    void setLabout(const std::string&) override {}
};

}  // namespace

SelectionCells selectionCells(const SelectionRow& row) {
    SelectionCells c;
    c.kgPerMetre = row.kgPerMetre ? common::fixedText(*row.kgPerMetre, 2) : "-";
    c.utilisation = row.ran && row.governing && std::isfinite(row.governing->utilisation)
                        ? common::fixedText(row.governing->utilisation, 3)
                        : "-";
    c.verdict = !row.ran ? "计算停止" : row.passes() ? "通过" : "不通过";
    if (!row.ran) {
        c.governing = row.stop;
    } else if (row.governing) {
        c.governing = row.governing->name;
        if (row.governing->combination > 0) c.governing += "(组合" + common::toText(row.governing->combination) + ")";
    }
    return c;
}

Selection selectSection(const FormInputs& form, const std::vector<SectionSize>& sizes,
                        const std::vector<std::string>& webRatios, bool repeatLast) {
    Selection sel;
    for (const SectionSize& size : sizes) {
        FormInputs f = form;
        f.text4 = size.h;
        f.text5 = size.b;
        f.text6 = size.a;
        f.text7 = size.t;
        DesignInput record;
        SelectionHost host;
        host.answers.assign(webRatios.begin(), webRatios.end());
        host.repeatLast = repeatLast;
        DesignEngine engine(record, f, host);
        const RunResult result = engine.run();

        SelectionRow row;
        row.size = size;
        row.checks = engine.checks();
        if (row.checks.gross) row.kgPerMetre = kilogramsPerMetre(row.checks.gross->area);
        if (host.ranOut) {
            row.stop = "设计计算提问腹板有效宽厚比的次数多于 --web-ratio 给出的数值 "
                       "(the run asks for the web effective ratio more often than answers are given)";
        } else if (result != RunResult::report) {
            row.stop = host.stopMessage;
        } else {
            row.ran = true;
        }
        if (row.ran)
            if (const DesignCheck* g = row.checks.governing()) row.governing = *g;
        sel.rows.push_back(std::move(row));
    }
    std::stable_sort(sel.rows.begin(), sel.rows.end(), [](const SelectionRow& x, const SelectionRow& y) {
        if (x.kgPerMetre && y.kgPerMetre) return *x.kgPerMetre < *y.kgPerMetre;
        return x.kgPerMetre.has_value() && !y.kgPerMetre.has_value();
    });
    for (std::size_t i = 0; i < sel.rows.size(); ++i) {
        if (sel.rows[i].passes()) {
            sel.lightest = static_cast<int>(i);
            break;
        }
    }
    return sel;
}

}  // namespace morvane
