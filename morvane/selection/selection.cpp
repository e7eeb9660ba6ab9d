/*
 * Runs one design for each size of a list, ranks the results by mass per metre and turns them into
 * the texts shown to the user. selectSection() passes each size through runSize(), which works on
 * its own copy of the form with a new record and host, so one size's run leaves nothing behind for
 * the next. The rows are sorted before the first passing one is taken as the lightest. Only when
 * none passes does the design's own section go through the same runSize(), to be compared with
 * sizeRange() of the table.
 */
#include "morvane/selection/selection.h"

#include "common/numtext.h"
#include "morvane/core/run_design.h"
#include "morvane/core/input_fields.h"
#include "morvane/core/scripted_host.h"

#include <cmath>
#include <algorithm>

namespace morvane {

namespace {

// A null check and a utilisation that is infinite or not a number both show as "-"; 0.95 shows as
// "0.950".
std::string utilisationText(const DesignCheck* check) {
    return check && std::isfinite(check->utilisation) ? common::fixedText(check->utilisation, 3) : "-";
}

}  // namespace

std::string checkTitle(const DesignCheck& check) {
    return check.combination > 0 ? check.name + "(组合" + common::toText(check.combination) + ")" : check.name;
}

SelectionCells selectionCells(const SelectionRow& row) {
    SelectionCells c;
    c.kgPerMetre = row.kgPerMetre ? common::fixedText(*row.kgPerMetre, 2) : "-";
    c.listedKgPerMetre = row.size.listedKgPerMetre ? common::fixedText(*row.size.listedKgPerMetre, 2) : "-";
    c.utilisation = utilisationText(row.ran() && row.governing ? &*row.governing : nullptr);
    for (std::size_t i = 0; i < kCheckFamilyCount; ++i) c.familyUtilisation[i] = utilisationText(row.governingOf(kCheckFamilies[i]));
    c.verdict = !row.ran() ? "计算停止" : row.passes() ? "通过" : "不通过";
    // A row that ran but has no governing check keeps this cell empty, while a stopped one shows
    // its message here.
    if (!row.ran()) {
        c.governing = row.stop;
    } else if (row.governing) {
        c.governing = checkTitle(*row.governing);
    }
    return c;
}

SizeRange sizeRange(const SectionSize* first, std::size_t count) {
    SizeRange range;
    range.count = count;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t d = 0; d < 4; ++d) {
            const std::string& text = first[i].dims[d];
            const double mm = common::readFieldNumber(text).value;
            // The first size sets both ends, since the zeros the range starts with would otherwise
            // stay the least. Strict comparisons keep the first spelling among equal values: of
            // "2" and "2.0" the earlier is shown. With a count of 0 nothing is read and the texts
            // stay empty.
            if (i == 0 || mm < range.leastMm[d]) range.leastMm[d] = mm, range.least[d] = text;
            if (i == 0 || mm > range.mostMm[d]) range.mostMm[d] = mm, range.most[d] = text;
        }
    }
    return range;
}

std::string rangeText(const SizeRange& range) {
    const std::string count = common::toText(static_cast<int>(range.count));
    std::string out = count + "个截面";
    for (std::size_t d = 0; d < 4; ++d) {
        out += ", " + std::string(kInputFields[kSectionFields[d]].jsonKey) + " " + range.least[d];
        // The numbers decide, not the texts, so a table with "20" and "20.0" shows one value and
        // no span.
        if (range.mostMm[d] != range.leastMm[d]) out += "~" + range.most[d];
    }
    return out + " mm (" + count + (range.count == 1 ? " section)" : " sections)");
}

SectionSize ownSection(const FormInputs& form) {
    SectionSize size;
    size.designation = "C";
    // Fields 250, 75, 20 and 2.5 give the designation "C250×75×20×2.5".
    for (std::size_t d = 0; d < 4; ++d) {
        size.dims[d] = form.texts[kSectionFields[d]];
        size.designation += (d ? "×" : "") + size.dims[d];
    }
    return size;
}

std::string codeLine(const FormInputs& form) { return designCode(form.code).fileText; }

namespace {

SelectionRow runSize(const FormInputs& form, const SectionSize& size, const std::vector<std::string>& webRatios,
                     bool repeatLast) {
    FormInputs f = form;
    for (std::size_t i = 0; i < size.dims.size(); ++i) f.texts[kSectionFields[i]] = size.dims[i];
    DesignRecord record;
    ScriptedHost host(webRatios, repeatLast ? ScriptedHost::WhenEmpty::repeatLast : ScriptedHost::WhenEmpty::noAnswer);
    RunOutcome outcome = runDesign(record, f, host);

    SelectionRow row;
    row.size = size;
    // The area can be there although the run stopped later, so a stopped row may still have a mass
    // and be ranked by it. An area of 1048.17 mm² gives about 8.228 kg/m.
    if (const std::optional<double> area = outcome.grossArea) row.kgPerMetre = kilogramsPerMetre(*area);
    row.checks = std::move(outcome.checks);
    row.prompts = static_cast<int>(host.prompts.size());
    row.stopReason = outcome.stop;
    row.stop = std::move(outcome.message);
    if (row.ran())
        if (const DesignCheck* g = row.checks.governing()) row.governing = *g;
    return row;
}

// The dimensions of `size` beyond the range, "h=250 (表中140~220)"; empty when it lies within it
// or a dimension is no number to compare.
std::string outsideRange(const SectionSize& size, const SizeRange& range) {
    std::string out;
    for (std::size_t d = 0; d < 4; ++d) {
        const auto mm = common::readFieldNumber(size.dims[d]);
        // One unreadable dimension discards the whole text, including what was already found
        // outside the range.
        if (!mm.ok()) return {};
        if (mm.value >= range.leastMm[d] && mm.value <= range.mostMm[d]) continue;
        out += (out.empty() ? "" : ", ") + std::string(kInputFields[kSectionFields[d]].jsonKey) + "=" + size.dims[d] +
               " (表中" + range.least[d] + (range.mostMm[d] != range.leastMm[d] ? "~" + range.most[d] : "") + ")";
    }
    return out;
}

}  // namespace

Selection selectSection(const FormInputs& form, const std::vector<SectionSize>& sizes,
                        const std::vector<std::string>& webRatios, bool repeatLast) {
    Selection sel;
    for (const SectionSize& size : sizes) sel.rows.push_back(runSize(form, size, webRatios, repeatLast));
    // Two rows without a mass compare as equal, and the stable sort leaves them in table order.
    // Masses 8.23, none, 7.64 come out as 7.64, 8.23, none.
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
    // An empty list also ends here, because it has no range to hold the own section against.
    if (sel.lightest >= 0 || sizes.empty()) return sel;

    SelectionRow own = runSize(form, ownSection(form), webRatios, repeatLast);
    const std::string outside = outsideRange(own.size, sizeRange(sizes.data(), sizes.size()));
    if (!own.passes() && outside.empty()) return sel;
    // This refers into `own`, so the note has to be complete before `own` is moved into the
    // selection below.
    const std::string& name = own.size.designation;
    sel.ownOutsideRange = !outside.empty();
    sel.ownNote = "截面表中没有通过的截面；设计本身的截面" + name;
    if (own.passes()) sel.ownNote += "通过";
    if (!outside.empty()) sel.ownNote += std::string(own.passes() ? "，" : "") + "在截面表的尺寸范围之外: " + outside;
    if (!own.passes()) sel.ownNote += own.ran() ? "，也不通过" : "，计算停止";
    sel.ownNote += " (no size of the table passes; the design's own section " + name +
                   (own.passes() ? " passes" : "") + (own.passes() && !outside.empty() ? " and" : "") +
                   (!outside.empty() ? " lies outside the table's range" : "") +
                   (!own.passes() ? own.ran() ? " and fails too" : ", its run stopped" : "") + ")";
    sel.own = std::move(own);
    return sel;
}

}  // namespace morvane
