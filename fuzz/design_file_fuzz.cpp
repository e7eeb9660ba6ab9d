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

void checkFinite(const DesignFile& f) {
    for (float v : {f.h, f.b, f.a, f.t, f.degree, f.windhigh, f.Morvanelength}) FUZZ_CHECK(std::isfinite(v));
    for (double v : {f.kdeadload, f.kliveload, f.ksnowload, f.kdurtload, f.kshigongload, f.kwindload, f.windstyle,
                     f.Morvanebay})
        FUZZ_CHECK(std::isfinite(v));
}

// Texts come back exactly, and every number as the same text in its field: the file holds 7 or 15
// digits, so a value read with more digits is cut to those the first time round.
void checkSame(const DesignFile& x, const DesignFile& y) {
    using common::toText;
    FUZZ_CHECK(x.projectname == y.projectname && x.projectcode == y.projectcode && x.projecttime == y.projecttime);
    FUZZ_CHECK(x.codes == y.codes);
    for (auto f : {&DesignFile::h, &DesignFile::b, &DesignFile::a, &DesignFile::t, &DesignFile::degree,
                   &DesignFile::windhigh, &DesignFile::Morvanelength})
        FUZZ_CHECK(toText(x.*f) == toText(y.*f));
    for (auto f : {&DesignFile::kdeadload, &DesignFile::kliveload, &DesignFile::ksnowload, &DesignFile::kdurtload,
                   &DesignFile::kshigongload, &DesignFile::kwindload, &DesignFile::windstyle, &DesignFile::Morvanebay})
        FUZZ_CHECK(toText(x.*f) == toText(y.*f));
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
