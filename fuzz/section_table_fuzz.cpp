// The section-table reader on any bytes: it takes the whole table or none, with a message naming
// where when none; every size it takes is one the window's fields accept and a lipped channel can
// have, named in UTF-8 without a NUL, in the order of its lines. A UTF-8 table reads the same as
// its GBK copy.
#include "fuzz_check.h"
#include "common/gbk.h"
#include "common/numtext.h"
#include "morvane/core/input_fields.h"
#include "morvane/files/section_table.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using morvane::SectionSize;
using morvane::SectionTableOutcome;

void checkOutcome(const SectionTableOutcome& o) {
    if (!o.sizes) {
        FUZZ_CHECK(!o.message.empty() && o.message.find("截面表") != std::string::npos);
        FUZZ_CHECK(common::isValidUtf8(o.message));
        return;
    }
    FUZZ_CHECK(o.message.empty() && !o.sizes->empty());
    int line = 0;
    for (const SectionSize& s : *o.sizes) {
        FUZZ_CHECK(s.line > line);
        line = s.line;
        FUZZ_CHECK(!s.designation.empty() && common::isValidUtf8(s.designation));
        FUZZ_CHECK(s.designation.find('\0') == std::string::npos);
        FUZZ_CHECK(s.table == "fuzz.csv");
        double mm[4];
        for (std::size_t i = 0; i < 4; ++i) {
            FUZZ_CHECK(morvane::enterCheck(morvane::kInputFields[morvane::kSectionFields[i]], s.dims[i]).accepted);
            mm[i] = common::readFieldNumber(s.dims[i]).value;
            FUZZ_CHECK(std::isfinite(mm[i]) && mm[i] > 0);
        }
        FUZZ_CHECK(morvane::impossibleSection(mm[0], mm[1], mm[2], mm[3]).empty());
        if (s.listedKgPerMetre) FUZZ_CHECK(std::isfinite(*s.listedKgPerMetre) && *s.listedKgPerMetre > 0);
    }
}

bool sameOutcome(const SectionTableOutcome& x, const SectionTableOutcome& y) {
    if (x.sizes.has_value() != y.sizes.has_value()) return false;
    if (!x.sizes) return x.message == y.message;
    if (x.sizes->size() != y.sizes->size()) return false;
    for (std::size_t i = 0; i < x.sizes->size(); ++i) {
        const SectionSize& a = (*x.sizes)[i];
        const SectionSize& b = (*y.sizes)[i];
        if (a.designation != b.designation || a.dims != b.dims || a.line != b.line ||
            a.listedKgPerMetre != b.listedKgPerMetre)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SectionTableOutcome o = morvane::parseSectionTable(bytes, "fuzz.csv");
    checkOutcome(o);

    // The GBK copy of a UTF-8 table (one that cannot pass for UTF-8 itself, and converts back
    // exactly) is the same table.
    if (!bytes.starts_with("\xEF\xBB\xBF") && common::isValidUtf8(bytes)) {
        if (const auto gbk = common::utf8ToGbk(bytes); gbk && !common::isValidUtf8(*gbk) && common::gbkToUtf8(*gbk) == bytes)
            FUZZ_CHECK(sameOutcome(o, morvane::parseSectionTable(*gbk, "fuzz.csv")));
    }
    return 0;
}
