// The designs Morvane opened or saved last, newest first, as its main window offers them again
// and keeps them between starts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace morvane {

inline constexpr std::size_t kRecentDesignsKept = 10;

// `list` with `path` put first: listed once, no empty entry, the oldest beyond
// kRecentDesignsKept dropped. An empty `path` only tidies the list (a list kept in a settings
// file a person may have edited).
std::vector<std::string> withRecentDesign(std::vector<std::string> list, const std::string& path);

// `list` without `path`: a design that is gone, once the person has been told.
std::vector<std::string> withoutRecentDesign(std::vector<std::string> list, const std::string& path);

// The menu entry of the design at `index` (0 = newest): its file name with the folder after it,
// "&1 仓库.in  (/home/u/设计)"; entries 1 to 9 are chosen by their digit, the tenth by 0. An "&"
// of a name shows as itself instead of marking a key. A design whose file is `missing` says so at
// the end ("（文件不存在）"), so that no one chooses it expecting it to open.
std::string recentDesignEntry(std::size_t index, const std::string& path, bool missing = false);

}  // namespace morvane
