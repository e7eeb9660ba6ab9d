// What tests that run a program as a separate process need most: a file's bytes, and a word
// quoted for the shell so that no byte of it is taken for shell syntax.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testtools {

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace testtools
