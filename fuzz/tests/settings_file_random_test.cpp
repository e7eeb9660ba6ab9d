// Unit's settings file with 0, 1, 2 and 1000 bytes of any content: it reads as the 16-bit
// little-endian value of its first two bytes (0 when shorter), and a write changes those two
// bytes and nothing else.
#include "unit/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SettingsOfSize : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SettingsOfSize, ReadsTheFirstTwoBytesAndWritesOnlyThem) {
    const std::size_t size = GetParam();
    const fs::path file = fs::temp_directory_path() /
                          ("hardening-Uset-" + std::to_string(::getpid()) + "-" + std::to_string(size) + ".sz");
    std::mt19937 rng(static_cast<unsigned>(size) + 1);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }

        std::int16_t expected = 0;
        if (size >= 2)
            expected = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                                 static_cast<std::uint8_t>(bytes[1]) << 8);
        EXPECT_EQ(unit::readModeSetting(file.string()), expected);

        // the modes at load always end in one of the two, and a write stores it
        std::vector<unit::Mode> modes = unit::modesSelectedAtLoad(expected);
        ASSERT_FALSE(modes.empty());
        const std::int16_t stored = unit::settingOf(modes.back());
        ASSERT_TRUE(unit::writeModeSetting(file.string(), stored));
        std::ifstream in(file, std::ios::binary);
        std::string after((std::istreambuf_iterator<char>(in)), {});
        std::string want = bytes.size() < 2 ? std::string(2, '\0') : bytes;
        want[0] = static_cast<char>(stored & 0xFF);
        want[1] = static_cast<char>((stored >> 8) & 0xFF);
        EXPECT_EQ(after, want) << "size " << size << " round " << round;
        EXPECT_EQ(unit::readModeSetting(file.string()), stored);
    }
    fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsOfSize, ::testing::Values(0u, 1u, 2u, 1000u));

}  // namespace
