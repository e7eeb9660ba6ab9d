#include "morvane/documents/slots.h"

#include <gtest/gtest.h>

#include <sstream>

namespace morvane::documents {
namespace {

const std::string kProject = "****工程墙(屋)面檁条计算";
const std::string kPrefix = "檩条计算结果显示----";

struct Sequence {
    const char* name;
    const char* commands;  // blank-separated: new close list select:P save:PATH
    int opennum;
    int front;
    std::string caption;
    std::vector<std::string> list;
    int refusedNews = 0;
    bool listShown = false;
    int refusedSaves = 0;
};

// How many documents are open, as the window's commands tell it: the Closes it takes until
// Save and Print find nothing open.
int openCount(DocumentSlots slots) {
    int closes = 0;
    for (; !slots.nothingOpen() && closes <= kSlotCount; ++closes) slots.close();
    return closes;
}

class SlotSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(SlotSequences, EndState) {
    const Sequence& s = GetParam();
    DocumentSlots slots;
    int refused = 0;
    int refusedSaves = 0;
    std::istringstream in(s.commands);
    std::string command;
    while (in >> command) {
        if (command == "new") {
            if (!slots.newDocument(kProject)) ++refused;
        } else if (command == "close") {
            slots.close();
        } else if (command == "list") {
            slots.showList();
        } else if (command.rfind("select:", 0) == 0) {
            slots.select(std::stoi(command.substr(7)), kProject);
        } else if (command.rfind("save:", 0) == 0) {
            // Save as the window runs it: refused with nothing open, else recorded once written.
            if (slots.nothingOpen())
                ++refusedSaves;
            else
                slots.saved(command.substr(5));
        } else {
            FAIL() << "unknown command " << command;
        }
    }
    EXPECT_EQ(openCount(slots), s.opennum);
    EXPECT_EQ(slots.target(), s.opennum == 0 ? 0 : s.front);
    EXPECT_EQ(slots.front(), s.front);
    EXPECT_EQ(slots.caption(), s.caption);
    EXPECT_EQ(slots.list(), s.list);
    EXPECT_EQ(refused, s.refusedNews);
    EXPECT_EQ(slots.listShown(), s.listShown);
    EXPECT_EQ(refusedSaves, s.refusedSaves);
}

const std::vector<std::string> kAllFour = {"最新结果", "untitled2", "untitled3", "untitled4"};

INSTANTIATE_TEST_SUITE_P(
    Commands, SlotSequences,
    ::testing::Values(
        Sequence{"Load", "", 1, 1, "檁条计算结果显示", {"最新结果"}},
        Sequence{"NewOnce", "new", 2, 2, kPrefix + "untitled2", {"最新结果", "untitled2"}},
        Sequence{"NewToFour", "new new new", 4, 4, kPrefix + "untitled4", kAllFour},
        Sequence{"FifthDocumentRefused", "new new new new", 4, 4, kPrefix + "untitled4", kAllFour, 1},
        Sequence{"CloseSlotOne", "close", 0, 0, "檩条计算结果显示", {"最新结果"}},
        Sequence{"CloseWithNothingOpen", "close close", 0, 0, "檩条计算结果显示", {"最新结果"}},
        Sequence{"CloseSlotOneThenNew", "close new", 1, 1, kPrefix + kProject, {"最新结果", ""}},
        Sequence{"CloseSlotTwo", "new close", 1, 1, kPrefix + "untitled1", {"最新结果", "untitled2"}},
        Sequence{"CloseSlotThree", "new new close", 2, 2, kPrefix + "untitled2", {"最新结果", "untitled2", "untitled3"}},
        Sequence{"CloseSlotFour", "new new new close", 3, 3, kPrefix + "untitled3", kAllFour},
        Sequence{"SwitchToSlotOneWithThreeOpen", "new new list select:0", 3, 1, kPrefix + kProject,
                 {"最新结果", "untitled2", "untitled3"}},
        Sequence{"SaveAfterSwitchingActsOnTheShownSlot", "new new select:0 save:/tmp/报告.rtf", 3, 1, kPrefix + "/tmp/报告.rtf",
                 {"最新结果", "untitled2", "untitled3"}},
        Sequence{"SelectClosedSlotShowsIt", "new close select:1", 1, 2, kPrefix + "untitled2", {"最新结果", "untitled2"}},
        Sequence{"SelectPastFourDoesNothing", "new list select:4", 2, 2, kPrefix + "untitled2", {"最新结果", "untitled2"}},
        Sequence{"ListShownUntilPick", "list", 1, 1, "檁条计算结果显示", {"最新结果"}, 0, true},
        Sequence{"ListGrowsPastOpenDocuments", "new new new close close close close new new", 2, 2, kPrefix + "untitled2",
                 {"最新结果", "untitled2", "untitled3", "untitled4", "", "untitled2"}},
        // Nothing written, so the caption names no file.
        Sequence{"SaveWithNothingOpen", "close save:/tmp/a.txt", 0, 0, "檩条计算结果显示", {"最新结果"}, 0, false, 1},
        Sequence{"SaveAfterReopening", "close new save:/tmp/a.txt", 1, 1, kPrefix + "/tmp/a.txt", {"最新结果", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PresetFileName, DropsThePlaceholderOnly) {
    EXPECT_EQ(presetFileName("****工程墙(屋)面檁条计算"), "工程墙(屋)面檁条计算");
    EXPECT_EQ(presetFileName("工程墙(屋)面檁条计算"), "工程墙(屋)面檁条计算");
    EXPECT_EQ(presetFileName("***工程"), "***工程");
    EXPECT_EQ(presetFileName("****"), "");
    EXPECT_EQ(presetFileName("********x"), "****x");
    EXPECT_EQ(presetFileName(""), "");
}

}  // namespace
}  // namespace morvane::documents
