// The list of designs opened or saved last.
#include "morvane/files/recent_designs.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using List = std::vector<std::string>;

// Both ends are included: numbered(1, 10) is a full list, with 1 the newest and 10 the oldest.
List numbered(int from, int to) {
    List out;
    for (int k = from; k <= to; ++k) out.push_back("/d/" + std::to_string(k) + ".in");
    return out;
}

// The path goes in front and its earlier copy is removed, then the list is cut to ten. An empty
// path adds nothing but still drops blanks and repeats.
TEST(RecentDesigns, NewestFirstOnceAndTenAtMost) {
    struct Case {
        const char* what;
        List list;
        std::string path;
        List expected;
    };
    const Case cases[] = {
        {"first", {}, "/d/a.in", {"/d/a.in"}},
        {"a new one goes on top", {"/d/a.in", "/d/b.in"}, "/d/c.in", {"/d/c.in", "/d/a.in", "/d/b.in"}},
        {"one listed moves up, not twice", {"/d/a.in", "/d/b.in", "/d/c.in"}, "/d/b.in", {"/d/b.in", "/d/a.in", "/d/c.in"}},
        {"the eleventh drops the oldest", numbered(1, 10), "/d/new.in", [] {
             // Entry 10 stood last and gives way to the new one.
             List l = numbered(1, 9);
             l.insert(l.begin(), "/d/new.in");
             return l;
         }()},
        // A settings file edited by hand: tidied, nothing added.
        {"tidied", {"", "/d/a.in", "/d/a.in", ""}, "", {"/d/a.in"}},
        {"too long", numbered(1, 14), "", numbered(1, 10)},
    };
    for (const Case& c : cases) EXPECT_EQ(withRecentDesign(c.list, c.path), c.expected) << c.what;
}

TEST(RecentDesigns, AGoneDesignIsDroppedAndTheRestKeepTheirOrder) {
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(withoutRecentDesign({"/d/a.in", "/d/b.in", "/d/c.in"}, "/d/b.in"), (List{"/d/a.in", "/d/c.in"}));
    EXPECT_EQ(withoutRecentDesign({"/d/a.in"}, "/d/x.in"), List{"/d/a.in"});
    // Every copy goes, and the blank entry with them.
    EXPECT_EQ(withoutRecentDesign({"/d/a.in", "", "/d/a.in"}, "/d/a.in"), List{});
}

TEST(RecentDesigns, MenuEntryNamesFileThenFolder) {
    EXPECT_EQ(recentDesignEntry(0, "/home/u/设计/仓库.in"), "&1 仓库.in  (/home/u/设计)");
    EXPECT_EQ(recentDesignEntry(8, "/a.in"), "&9 a.in  (/)");
    // Index 9 is entry 10. The ampersand marks the key, so it stands before the 0, as 1 already
    // belongs to the first entry.
    EXPECT_EQ(recentDesignEntry(9, "/x/b.in"), "1&0 b.in  (/x)");
    // An ampersand of a name is shown, not taken as the entry's key.
    EXPECT_EQ(recentDesignEntry(1, "/R&D/a&b.in"), "&2 a&&b.in  (/R&&D)");
    EXPECT_EQ(recentDesignEntry(2, "/x/gone.in", true), "&3 gone.in  (/x)（文件不存在）");
}

}  // namespace
}  // namespace morvane
