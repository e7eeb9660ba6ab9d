/*
 * Moves each input between the window's snapshot, the record and the screen by looping over the
 * rows of kInputFields, whose consistency is checked at compile time. For a run, copyField takes a
 * field's text from FormInputs, leading reads its number, narrow fits that to the member's width
 * and store writes it. Going back, shown turns the record's value into text by the rule of the
 * same width. The Enter check reuses narrow, so it judges the number that the record would keep.
 */
#include "morvane/core/input_fields.h"

#include "common/numtext.h"

#include <cfloat>

namespace morvane {
namespace {

// Every design-file position from 0 up is taken by exactly one field.
constexpr bool filePositionsArePlaces() {
    // One counter per row: with as many positions as fields, a count of exactly 1 everywhere rules
    // out both gaps and duplicates. The range test has to come before the index is used.
    std::array<int, kInputFields.size()> uses{};
    for (const InputField& f : kInputFields) {
        if (f.filePosition < 0 || f.filePosition >= static_cast<int>(uses.size())) return false;
        ++uses[static_cast<std::size_t>(f.filePosition)];
    }
    for (int n : uses)
        if (n != 1) return false;
    return true;
}
static_assert(filePositionsArePlaces(), "each field needs its own place in the design file");

// Text fields have no Enter check; every numeric one has its message.
constexpr bool numericFieldsHaveMessages() {
    for (const InputField& f : kInputFields)
        if (f.numeric() != (f.message != nullptr)) return false;
    return true;
}
static_assert(numericFieldsHaveMessages(), "a numeric field needs its Enter-check message");

// Each field has a JSON key of its own.
constexpr bool sameText(const char* x, const char* y) {
    while (*x && *x == *y) ++x, ++y;
    // The loop stops at the first difference or at the end of x, so the texts are equal only if
    // both stand on their terminator; "h" against "high" ends on 0 and 'i'.
    return *x == *y;
}
constexpr bool jsonKeysAreDistinct() {
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        if (!kInputFields[i].jsonKey || !*kInputFields[i].jsonKey) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (sameText(kInputFields[i].jsonKey, kInputFields[j].jsonKey)) return false;
    }
    return true;
}
static_assert(jsonKeysAreDistinct(), "each field needs a JSON key of its own");

// Each role of its own names exactly one field (fieldIndex refuses to compile otherwise), and
// the section's dimensions are numbers.
constexpr bool singleRolesAreOneFieldEach() {
    for (FieldRole r : {FieldRole::projectName, FieldRole::projectCode, FieldRole::designTime})
        if (kInputFields[fieldIndex(r)].numeric()) return false;
    for (std::size_t i : kSectionFields)
        if (!kInputFields[i].numeric()) return false;
    return true;
}
static_assert(singleRolesAreOneFieldEach(), "the project's texts are texts and the section's dimensions numbers");

}  // namespace

std::optional<float> toFloat(double value) {
    // Written as a negated "inside" test so that NaN, which fails every comparison, is refused
    // along with the infinities.
    if (!(value >= -double(FLT_MAX) && value <= double(FLT_MAX))) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<double> InputField::narrow(double v) const {
    if (member.width() != FieldWidth::bits32) return v;
    const std::optional<float> f = toFloat(v);
    if (!f) return std::nullopt;
    return static_cast<double>(*f);
}

std::optional<double> InputField::leading(std::string_view text) const {
    const common::NumberReading r = common::readLeadingNumber(text);
    if (r.overflow) return std::nullopt;
    return narrow(r.value);
}

void InputField::store(InputValues& record, double v) const {
    // RecordMember's constructors set exactly one of the three pointers, so one store at most
    // takes effect and a text field ignores a number. The cast checks no range: pass a value that
    // has been through narrow, as copyField does.
    if (member.bits32) record.*member.bits32 = static_cast<float>(v);
    if (member.bits64) record.*member.bits64 = v;
}

void InputField::store(InputValues& record, const std::string& text) const {
    if (member.text) record.*member.text = text;
}

double InputField::value(const InputValues& record) const {
    if (member.bits32) return static_cast<double>(record.*member.bits32);
    if (member.bits64) return record.*member.bits64;
    return 0;
}

std::string InputField::shown(const InputValues& record) const {
    switch (member.width()) {
        case FieldWidth::text: return record.*member.text;
        case FieldWidth::bits32: return common::toText(record.*member.bits32);
        case FieldWidth::bits64: return common::toText(record.*member.bits64);
    }
    return {};
}

const InputField* findInputField(std::string_view control) {
    for (const InputField& f : kInputFields)
        if (control == f.control) return &f;
    return nullptr;
}

const InputField& fieldAtFilePosition(int position) {
    for (const InputField& f : kInputFields)
        if (f.filePosition == position) return f;
    return kInputFields.front();  // unreachable: the positions are checked at compile time
}

bool copyField(const InputField& field, const FormInputs& form, InputValues& record) {
    const std::string& text = form.text(field);
    if (!field.numeric()) {
        field.store(record, text);
        return true;
    }
    const std::optional<double> v = field.leading(text);
    // A number that does not fit overwrites the member with 0 instead of leaving the previous
    // value: "1e39" in text4 stores 0 and returns false.
    field.store(record, v.value_or(0));
    return v.has_value();
}

FormInputs FormInputs::defaults(std::string now) {
    FormInputs form;
    // Bind rows by reference: form.text finds the slot from the row's address within kInputFields,
    // so a copied row would give a meaningless index.
    for (const InputField& f : kInputFields) form.text(f) = f.initial ? f.initial : now;
    return form;
}

std::array<std::string, 4> sectionTexts(const FormInputs& form) {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = form.texts[kSectionFields[i]];
    return texts;
}

EnterVerdict enterCheck(const InputField& field, std::string_view text) {
    const common::WholeNumber typed = common::readFieldNumber(text);
    bool ok = typed.ok() && field.range.holds(typed.value);
    // The field must hold the number too: no overflow to infinity, and the value it keeps must
    // still lie in the range (1e-50 is above 0, its 32-bit form is not).
    if (ok) {
        // A field without an upper limit accepts 1e39 as typed; only narrow reveals that 32 bits
        // cannot hold it.
        const std::optional<double> kept = field.narrow(typed.value);
        ok = kept && field.range.holds(*kept);
    }
    if (ok) return {true, {}};
    return {false, field.message ? field.message : ""};
}

}  // namespace morvane

namespace morvane {

const char* ListField::shown(int k) const {
    // The list is recognised by its address, so a copied ListField would fall through to the sag
    // rods. k must be a valid entry: the -1 for "no choice" would become a huge index.
    if (this == &kSteelList) return kSteelGrades[static_cast<std::size_t>(k)].shown;
    if (this == &kDeflectionList) return kDeflectionLimits[static_cast<std::size_t>(k)].shown;
    return kSagRods[static_cast<std::size_t>(k)];
}

const char* ListField::fileText(int k) const {
    return this == &kSteelList ? kSteelGrades[static_cast<std::size_t>(k)].fileText : shown(k);
}

}  // namespace morvane
