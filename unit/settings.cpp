#include "unit/settings.h"

#include <cstdio>

namespace unit {

std::int16_t readModeSetting(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    unsigned char bytes[2];
    std::size_t n = std::fread(bytes, 1, 2, f);
    std::fclose(f);
    if (n < 2) return 0;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

bool writeModeSetting(const std::string& path, std::int16_t value) {
    // "r+b" keeps whatever follows the two bytes; "wb" only when there is no file yet.
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u = static_cast<std::uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
    bool ok = std::fwrite(bytes, 1, 2, f) == 2;
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

std::vector<Mode> modesSelectedAtLoad(std::int16_t setting) {
    std::vector<Mode> modes;
    if (setting != 0) modes.push_back(Mode::standard);
    if (static_cast<std::int16_t>(~setting) != 0) modes.push_back(Mode::scientific);
    return modes;
}

}  // namespace unit
