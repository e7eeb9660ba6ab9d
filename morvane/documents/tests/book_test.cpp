// The calculation book's title and properties, and the type and name a saved document gets.
#include "common/version.h"
#include "morvane/documents/book.h"
#include "morvane/documents/save_target.h"

#include <gtest/gtest.h>

namespace morvane::documents {
namespace {

TEST(BookProperties, NamedAfterTheProjectWithoutItsPlaceholder) {
    struct Case {
        const char* name;
        const char* code;
        const char* title;
        const char* projectName;
        const char* projectCode;
    };
    const Case cases[] = {
        {"****工程墙(屋)面檁条计算", "20022308", "檩条计算书 — 工程墙(屋)面檁条计算", "工程墙(屋)面檁条计算", "20022308"},
        {"仓库", "", "檩条计算书 — 仓库", "仓库", ""},
        // Only a leading placeholder is one.
        {"仓库****", "A", "檩条计算书 — 仓库****", "仓库****", "A"},
        // No name: the book alone, not a dangling dash.
        {"****", "1", "檩条计算书", "", "1"},
        {"", "", "檩条计算书", "", ""},
        {"  ", "", "檩条计算书", "", ""},
        // A footer is one line whatever a design file held.
        {"一期\r\n二期\t", " 7\n", "檩条计算书 — 一期  二期", "一期  二期", "7"},
    };
    for (const Case& c : cases) {
        const BookProperties book = bookProperties(c.name, c.code);
        EXPECT_EQ(book.title, c.title) << c.name;
        EXPECT_EQ(book.projectName, c.projectName) << c.name;
        EXPECT_EQ(book.projectCode, c.projectCode) << c.name;
        EXPECT_EQ(book.creator, "Morvane " + std::string(common::suiteVersion()));
    }
}

TEST(BookProperties, XmpCarriesNameCodeAndVersionEscaped) {
    const std::string xmp = xmpPacket(bookProperties("****A&B <C>", "\"7\""));
    EXPECT_EQ(xmp.rfind("<?xpacket begin=\"\xEF\xBB\xBF\"", 0), 0u) << xmp;
    EXPECT_TRUE(xmp.ends_with("<?xpacket end=\"w\"?>"));
    EXPECT_NE(xmp.find("<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">檩条计算书 — A&amp;B &lt;C&gt;</rdf:li>"),
              std::string::npos)
        << xmp;
    EXPECT_NE(xmp.find("<pdf:Keywords>工程名称：A&amp;B &lt;C&gt;；工程编号：&quot;7&quot;</pdf:Keywords>"),
              std::string::npos)
        << xmp;
    EXPECT_NE(xmp.find("<rdf:Bag><rdf:li>A&amp;B &lt;C&gt;</rdf:li><rdf:li>&quot;7&quot;</rdf:li></rdf:Bag>"),
              std::string::npos)
        << xmp;
    EXPECT_NE(xmp.find("<xmp:CreatorTool>Morvane " + std::string(common::suiteVersion()) + "</xmp:CreatorTool>"),
              std::string::npos);
    // Nothing of the text can open or close an element.
    EXPECT_EQ(xmp.find("<C>"), std::string::npos);
}

struct SaveCase {
    const char* path;
    int filter;  // 0 RTF, 1 text, 2 PDF
    const char* written;
    SaveKind kind;
};

class SaveTargets : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveTargets, NameAndType) {
    const SaveCase& c = GetParam();
    EXPECT_EQ(saveTarget(c.path, c.filter), (SaveTarget{c.written, c.kind}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveTargets,
    ::testing::Values(
        // A PDF gets its extension; RTF and text keep the name as typed.
        SaveCase{"/home/u/报告/rep1", 2, "/home/u/报告/rep1.pdf", SaveKind::pdf},
        SaveCase{"/home/u/报告/rep1", 0, "/home/u/报告/rep1", SaveKind::rtf},
        SaveCase{"/home/u/报告/rep1", 1, "/home/u/报告/rep1", SaveKind::text},
        // A known ending chooses its type, in any case, whatever type is chosen.
        SaveCase{"/tmp/trap.pdf", 0, "/tmp/trap.pdf", SaveKind::pdf},
        SaveCase{"/tmp/trap.PDF", 1, "/tmp/trap.PDF", SaveKind::pdf},
        SaveCase{"/tmp/a.rtf", 2, "/tmp/a.rtf", SaveKind::rtf},
        SaveCase{"/tmp/a.Txt", 0, "/tmp/a.Txt", SaveKind::text},
        // Any other ending: the chosen type, the name as typed.
        SaveCase{"/tmp/rep.doc", 0, "/tmp/rep.doc", SaveKind::rtf},
        SaveCase{"/tmp/报告2024.05", 2, "/tmp/报告2024.05", SaveKind::pdf},
        SaveCase{"/tmp/rep.", 2, "/tmp/rep.", SaveKind::pdf},
        // A dot in a folder's name is none of the file's.
        SaveCase{"/tmp/v1.pdf/rep", 2, "/tmp/v1.pdf/rep.pdf", SaveKind::pdf},
        SaveCase{"/tmp/v1.pdf/rep", 0, "/tmp/v1.pdf/rep", SaveKind::rtf},
        SaveCase{"/tmp/.pdf", 1, "/tmp/.pdf", SaveKind::pdf}));

}  // namespace
}  // namespace morvane::documents
