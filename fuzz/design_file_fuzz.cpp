// The design-file reader on any bytes: it takes all 23 fields or none, with a message when none;
// what it takes holds no number that cannot be shown, writes back (or is refused with a message),
// and what it writes reads back as the same design. Opening it sets controls whose numbers the
// Enter check's reading accepts.
#include "fuzz_check.h"
#include "common/numtext.h"
#include "morvane/engine/design_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using morvane::DesignFile;

bool sameFloat(float a, float b) { return a == b || std::fabs(a - b) <= 1e-6f * std::fabs(b); }

void checkFinite(const DesignFile& f) {
    for (float v : {f.h, f.b, f.a, f.t, f.degree, f.windhigh, f.Morvanelength}) FUZZ_CHECK(std::isfinite(v));
    for (double v : {f.kdeadload, f.kliveload, f.ksnowload, f.kdurtload, f.kshigongload, f.kwindload, f.windstyle,
                     f.Morvanebay})
        FUZZ_CHECK(std::isfinite(v));
}

// Texts and 64-bit fields come back exactly; a 32-bit field written with 7 digits comes back
// within its last digit.
void checkSame(const DesignFile& x, const DesignFile& y) {
    FUZZ_CHECK(x.projectname == y.projectname && x.projectcode == y.projectcode && x.projecttime == y.projecttime);
    FUZZ_CHECK(x.codes == y.codes);
    FUZZ_CHECK(sameFloat(x.h, y.h) && sameFloat(x.b, y.b) && sameFloat(x.a, y.a) && sameFloat(x.t, y.t));
    FUZZ_CHECK(sameFloat(x.degree, y.degree) && sameFloat(x.windhigh, y.windhigh));
    FUZZ_CHECK(sameFloat(x.Morvanelength, y.Morvanelength));
    FUZZ_CHECK(x.kdeadload == y.kdeadload && x.kliveload == y.kliveload && x.ksnowload == y.ksnowload);
    FUZZ_CHECK(x.kdurtload == y.kdurtload && x.kshigongload == y.kshigongload && x.kwindload == y.kwindload);
    FUZZ_CHECK(x.windstyle == y.windstyle && x.Morvanebay == y.Morvanebay);
}

bool showsNumber(const std::string& text) {
    return !fuzz::showsNonNumber(text) && common::readWholeNumber(text).ok();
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

    morvane::DesignInput record;
    morvane::FormInputs form = morvane::FormInputs::defaults("now");
    bool optcode1 = true, check1 = false;
    morvane::applyDesignFile(file, record, form, optcode1, check1);
    for (const std::string* t : {&form.text4, &form.text5, &form.text6, &form.text7, &form.text8, &form.text9,
                                 &form.text10, &form.text11, &form.text12, &form.text13, &form.Text14, &form.Text15,
                                 &form.Text16, &form.Text17, &form.Text18})
        FUZZ_CHECK(showsNumber(*t));
    FUZZ_CHECK(form.Combo1 >= -1 && form.Combo1 < 2 && form.Combo2 >= -1 && form.Combo2 < 3);
    FUZZ_CHECK(form.Combo3 >= -1 && form.Combo3 < 3);
    return 0;
}
