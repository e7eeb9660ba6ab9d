#include "morvane/files/recent_designs.h"

#include "common/numtext.h"

#include <algorithm>

namespace morvane {
namespace {

std::string shownAsIs(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}

}  // namespace

std::vector<std::string> withRecentDesign(std::vector<std::string> list, const std::string& path) {
    if (!path.empty()) list.insert(list.begin(), path);
    std::vector<std::string> out;
    for (std::string& entry : list) {
        if (entry.empty() || std::find(out.begin(), out.end(), entry) != out.end()) continue;
        out.push_back(std::move(entry));
        if (out.size() == kRecentDesignsKept) break;
    }
    return out;
}

std::vector<std::string> withoutRecentDesign(std::vector<std::string> list, const std::string& path) {
    std::erase(list, path);
    return withRecentDesign(std::move(list), {});
}

std::string recentDesignEntry(std::size_t index, const std::string& path, bool missing) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, std::max<std::size_t>(slash, 1));
    // The first nine are chosen by their digit, the tenth by its 0.
    const int number = static_cast<int>(index) + 1;
    std::string entry = number == 10 ? std::string("1&0") : common::toText(number);
    if (number < 10) entry.insert(entry.begin(), '&');
    entry += ' ';
    entry += shownAsIs(name);
    if (!folder.empty()) {
        entry += "  (";
        entry += shownAsIs(folder);
        entry += ')';
    }
    if (missing) entry += "（文件不存在）";
    return entry;
}

}  // namespace morvane
