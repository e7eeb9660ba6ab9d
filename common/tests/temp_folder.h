// A test with a new, empty folder of its own under the system's temporary folder, removed with
// everything in it when the test ends, so that tests running side by side never meet.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testtools {

class TempFolderTest : public ::testing::Test {
protected:
    // `prefix` names the folder ("<prefix>-XXXXXX"), so that one left behind tells whose it was.
    explicit TempFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        std::string name = (std::filesystem::temp_directory_path() / (prefix_ + "-XXXXXX")).string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr) << name;
        dir = name;
    }
    void TearDown() override {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;

private:
    std::string prefix_;
};

}  // namespace testtools
