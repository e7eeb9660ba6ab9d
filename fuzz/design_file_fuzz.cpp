// The design-file reader on any bytes: it takes all 23 fields or none, with a message when none;
// what it takes holds no number that cannot be shown, writes back (or is refused with a message),
// and what it writes reads back as the same design. Opening it sets controls whose numbers the
// Enter check's reading accepts.
#include "fuzz_check.h"
#include "common/numtext.h"
#include "morvane/files/design_file.h"
#include "morvane/core/input_fields.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using morvane::DesignFile;

void checkFinite(const DesignFile& f) {
    for (const morvane::InputField& field : morvane::kInputFields)
        if (field.numeric()) FUZZ_CHECK(std::isfinite(field.value(f.values)));
}

// Texts come back exactly, and every number as the same text in its field: the file holds 7 or 15
// digits, so a value read with more digits is cut to those the first time round.
void checkSame(const DesignFile& x, const DesignFile& y) {
    FUZZ_CHECK(x.codes == y.codes);
    for (const morvane::InputField& field : morvane::kInputFields)
        FUZZ_CHECK(field.shown(x.values) == field.shown(y.values));
}

bool showsNumber(const std::string& text) {
    return !fuzz::showsNonNumber(text) && common::readFieldNumber(text).ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    morvane::ReadOutcome read = morvane::parseDesignFile(bytes);
    if (!read.file) {
        FUZZ_CHECK(!read.message.empty());
        return 0;
    }
    const DesignFile& file = *read.file;
    checkFinite(file);

    std::string written;
    morvane::FileOutcome out = morvane::designFileBytes(file, written);
    if (!out.ok) {
        FUZZ_CHECK(!out.message.empty());
    } else {
        morvane::ReadOutcome again = morvane::parseDesignFile(written);
        FUZZ_CHECK(again.file.has_value());
        checkSame(*again.file, file);
    }

    morvane::DesignRecord record;
    morvane::FormInputs form = morvane::FormInputs::defaults("now");
    morvane::applyDesignFile(file, record, form);
    for (const morvane::InputField& field : morvane::kInputFields)
        if (field.numeric()) FUZZ_CHECK(showsNumber(form.text(field)));
    FUZZ_CHECK(form.Combo1 >= -1 && form.Combo1 < 2 && form.Combo2 >= -1 && form.Combo2 < 3);
    FUZZ_CHECK(form.Combo3 >= -1 && form.Combo3 < 3);
    return 0;
}
