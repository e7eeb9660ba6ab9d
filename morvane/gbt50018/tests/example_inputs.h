// The design of an example file as this code's run takes it: read through the design file and
// the window's record, as the window opens it.
#pragma once

#include "morvane/files/design_file.h"
#include "morvane/gbt50018/gbt50018.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane::gbt50018::testing {

inline Input fromExample(const std::string& name) {
    const ReadOutcome read = readDesignFile(std::string(MORVANE_EXAMPLES_DIR) + "/" + name);
    EXPECT_TRUE(read.file.has_value()) << read.message;
    DesignRecord record;
    FormInputs form = FormInputs::defaults("now");
    applyDesignFile(*read.file, record, form);
    return inputFromRecord(record, form.Combo1, form.Combo2, form.Combo3, form.Check1);
}

}  // namespace morvane::gbt50018::testing
