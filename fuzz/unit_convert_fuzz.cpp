// unit-convert's argument handling on any arguments (the input's bytes split at each 0 byte):
// it ends with one of its three statuses, prints a result line or a message (never both kinds
// of failure; a value read by its leading number gives both, the result and how it was read),
// and never prints a number it cannot show.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "common/numtext.h"
#include "unit/cli.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    std::vector<std::string> args;
    while (!input.empty() && args.size() < 8) args.push_back(input.field());

    std::ostringstream out, err;
    const int status = unit::runUnitConvert(args, out, err);
    const std::string o = out.str(), e = err.str();
    FUZZ_CHECK(status == unit::kExitOk || status == unit::kExitNoNumber || status == unit::kExitUsage);
    FUZZ_CHECK(!fuzz::showsNonNumber(o));
    if (status == unit::kExitOk) {
        FUZZ_CHECK(e.empty() && !o.empty() && o.back() == '\n');
    } else if (status == unit::kExitUsage) {
        FUZZ_CHECK(o.empty() && !e.empty());
    }
    // A value that is no number as a whole is converted as the window reads it, and said so.
    const bool readAs = status == unit::kExitNoNumber && e.find(" 不是完整的数，按 ") != std::string::npos;
    if (status == unit::kExitNoNumber && !readAs) FUZZ_CHECK(o == std::string(common::kOutOfRange) + "\n" || o == "0\n");
    // A converted value is one number on one line.
    bool conversion = (status == unit::kExitOk || readAs) && o.find('\t') == std::string::npos &&
                      o.find('\n') == o.size() - 1 && o.find(' ') == std::string::npos;
    bool baseMode = false;
    for (const std::string& a : args) {
        if (a == "--") break;
        baseMode = baseMode || a == "--base";
    }
    if (conversion && !baseMode && o != std::string(common::kOutOfRange) + "\n")
        FUZZ_CHECK(common::isWholeNumber(o.substr(0, o.size() - 1)));
    return 0;
}
