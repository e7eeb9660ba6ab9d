#include "unit/settings.h"

#include "common/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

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
    // Whatever follows the two bytes is kept: the new file takes them, then the rest of the old one.
    std::FILE* old = std::fopen(path.c_str(), "rb");
    if (!old && errno != ENOENT) return false;
    common::AtomicFile file(path);
    auto u = static_cast<std::uint16_t>(value);
    const char bytes[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    bool ok = file.write(std::string_view(bytes, 2));
    if (old) {
        char chunk[4096];
        ok = ok && std::fseek(old, 2, SEEK_SET) == 0;
        for (std::size_t n; ok && (n = std::fread(chunk, 1, sizeof chunk, old)) > 0;) ok = file.write({chunk, n});
        ok = ok && !std::ferror(old);
        std::fclose(old);
    }
    return ok && file.commit();
}

std::vector<Mode> modesSelectedAtLoad(std::int16_t setting) {
    std::vector<Mode> modes;
    if (setting != 0) modes.push_back(Mode::standard);
    if (static_cast<std::int16_t>(~setting) != 0) modes.push_back(Mode::scientific);
    return modes;
}

}  // namespace unit
