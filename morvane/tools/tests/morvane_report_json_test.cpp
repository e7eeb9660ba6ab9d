// morvane-report --json on the example designs, read back with a JSON parser and held against
// the numbers and verdicts of the same designs' reports.
#include "common/numtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

Outcome run(const std::string& args) {
    const std::string cmd = std::string("'") + MORVANE_REPORT + "' " + args + " 2>/dev/null";
    Outcome o;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return o;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) o.out.append(buf, n);
    const int raw = ::pclose(p);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return o;
}

std::string example(const char* name) { return std::string("'") + EXAMPLES_DIR + "/" + name + "'"; }
// A design kept with the tests (tests/data), not among the examples.
std::string testDesign(const char* name) { return std::string("'") + TEST_DATA_DIR + "/" + name + "'"; }

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

struct ExampleCase {
    const char* file;
    const char* answers;
    bool example = true;  // else one of tests/data
    const char* failsOn = nullptr;  // the governing check of a design known to fail
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.file; }

class JsonOfExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(JsonOfExample, matches_the_report) {
    const ExampleCase& c = GetParam();
    const std::string design = c.example ? example(c.file) : testDesign(c.file);
    const Outcome report = run(std::string(c.answers) + design);
    const Outcome json = run("--json " + std::string(c.answers) + design);
    ASSERT_EQ(report.status, 0);
    ASSERT_EQ(json.status, 0);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << json.out;
    const QJsonObject root = doc.object();
    const std::string& r = report.out;

    // Inputs and section as the known conditions print them.
    const QJsonObject in = root["inputs"].toObject();
    const QJsonObject gross = root["gross_section"].toObject();
    auto text = [](const QJsonValue& v) { return common::toText(v.toDouble()); };
    EXPECT_TRUE(contains(r, "16.檩条规格:C" + text(in["h"]) + "X" + text(in["b"]) + "X" + text(in["a"]) + "X" +
                                text(in["t"]) + "\r\n"));
    EXPECT_TRUE(contains(r, "13.檁条抗拉强度设计值为:fy=" + text(in["fy"]) + "MPa\r\n"));
    EXPECT_TRUE(contains(r, "A=" + text(gross["area"]) + "mm2\r\n")) << text(gross["area"]);
    EXPECT_TRUE(contains(r, "e0=" + text(gross["e0"]))) << text(gross["e0"]);

    // Every check: its value where the report prints it, with the same verdict.
    const QJsonArray checks = root["checks"].toArray();
    ASSERT_FALSE(checks.isEmpty());
    bool allPass = true;
    for (const QJsonValue& v : checks) {
        const QJsonObject k = v.toObject();
        const std::string id = k["id"].toString().toStdString();
        const bool passes = k["passes"].toBool();
        allPass = allPass && passes;
        ASSERT_TRUE(k["value"].isDouble()) << id;
        const double value = k["value"].toDouble();
        const double limit = k["limit"].toDouble();
        const std::string shown = common::toText(value);
        const std::string family = k["family"].toString().toStdString();
        const std::string unit = k["unit"].toString().toStdString();
        ASSERT_EQ(id.rfind(family, 0), 0u) << id << " in family " << family;
        EXPECT_EQ(k.contains("deflection"), family == "deflection") << id;
        if (id.rfind("stability", 0) == 0) {
            EXPECT_EQ(unit, "MPa") << id;
            EXPECT_TRUE(contains(r, ")=" + shown + (passes ? "<=fy\r\n" : ">fy\r\n"))) << id << " " << shown;
        } else if (id.rfind("slenderness", 0) == 0) {
            EXPECT_EQ(unit, "1") << id;
            EXPECT_TRUE(contains(r, ")=" + shown + (passes ? "<=[220]" : ">[220]"))) << id << " " << shown;
        } else if (id.rfind("deflection", 0) == 0) {
            EXPECT_EQ(unit, "L/f") << id;
            EXPECT_TRUE(contains(r, "=1/" + shown + (passes ? "<=1/" : ">1/") + common::toText(limit) + ",")) << id;
            // The deflection itself, as the line above the ratio prints it in mm.
            ASSERT_TRUE(k["deflection"].isDouble()) << id;
            const std::string mm = common::toText(k["deflection"].toDouble());
            EXPECT_TRUE(contains(r, ")=" + mm + "mm\r\n         f/L=" + mm + "/")) << id << " " << mm;
            EXPECT_DOUBLE_EQ(k["utilisation"].toDouble(), limit / value) << id;
            continue;
        } else {
            ASSERT_EQ(id.rfind("strength", 0), 0u) << id;
            EXPECT_EQ(unit, "MPa") << id;
            EXPECT_TRUE(contains(r, "=" + shown + "MPa\r\n") || contains(r, "=" + common::toText(-value) + "MPa\r\n"))
                << id << " " << shown;
            EXPECT_EQ(limit, in["fy"].toDouble()) << id;
        }
        EXPECT_DOUBLE_EQ(k["utilisation"].toDouble(), value / limit) << id;
    }
    EXPECT_EQ(root["passes"].toBool(), allPass);
    EXPECT_EQ(allPass, !contains(r, "不满足"));
    EXPECT_TRUE(root["governing"].isString());
    if (c.failsOn) {
        EXPECT_FALSE(root["passes"].toBool());
        EXPECT_EQ(root["governing"].toString().toStdString(), c.failsOn);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, JsonOfExample,
                         ::testing::Values(ExampleCase{"default.in", ""}, ExampleCase{"warehouse-cecs.in", ""},
                                           ExampleCase{"workshop-gbj.in", "--web-ratio 150 --web-ratio 150 "},
                                           // A uniformly compressed flange over fy (σ8 = 217.23 MPa):
                                           // the JSON fails it as the report does.
                                           ExampleCase{"narrow-flange-gbj.in", "--web-ratio 150 ", false,
                                                       "strength_top_flange_1"}),
                         [](const ::testing::TestParamInfo<ExampleCase>& i) {
                             std::string n = i.param.file;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Under GB/T 50018-2025 every check also states its unit and clause, the stability checks the
// φbx (and φ'bx) they used; the steel and the sections are that code's own.
class JsonOfGbt50018Example : public ::testing::TestWithParam<const char*> {};

// The report's text of a value: rounded to `places` as the GB/T 50018-2025 report writes it.
std::string shownTo(double v, int places) { return common::fixedText(v, places); }

TEST_P(JsonOfGbt50018Example, states_each_check_with_its_unit_clause_and_coefficients) {
    const Outcome report = run(example(GetParam()));
    const Outcome json = run("--json " + example(GetParam()));
    ASSERT_EQ(report.status, 0);
    ASSERT_EQ(json.status, 0);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
    const std::string& r = report.out;

    const QJsonObject in = root["inputs"].toObject();
    EXPECT_EQ(in["code"].toString(), QStringLiteral("GB/T50018-2025"));
    // fy and fv are the design strengths the checks are judged by, as under the other codes.
    EXPECT_TRUE(contains(r, ",f=" + shownTo(in["fy"].toDouble(), 0) + "MPa,fv=" + shownTo(in["fv"].toDouble(), 0) +
                                "MPa,fy=" + shownTo(in["yield_strength"].toDouble(), 0) + "MPa(表4.2.1"));
    EXPECT_TRUE(contains(r, "13.钢材:" + in["steel"].toString().toStdString()));
    const QJsonObject gross = root["gross_section"].toObject();
    EXPECT_TRUE(contains(r, "\r\n       A=" + shownTo(gross["area"].toDouble(), 2) + "mm2\r\n"));
    EXPECT_TRUE(contains(r, "\r\n       e0=" + shownTo(gross["e0"].toDouble(), 2) + "mm(形心至剪心)\r\n"));
    EXPECT_FALSE(root.contains("effective_section"));
    const QJsonArray effective = root["effective_sections"].toArray();
    ASSERT_FALSE(effective.isEmpty());
    for (const QJsonValue& e : effective) {
        const int combination = e.toObject()["combination"].toInt();
        EXPECT_TRUE(combination >= 1 && combination <= 6) << combination;
        EXPECT_LE(e.toObject()["area"].toDouble(), gross["area"].toDouble());
    }

    const QJsonArray checks = root["checks"].toArray();
    ASSERT_FALSE(checks.isEmpty());
    bool allPass = true;
    double highest = -1;
    std::string governing;
    for (const QJsonValue& v : checks) {
        const QJsonObject k = v.toObject();
        const std::string id = k["id"].toString().toStdString();
        const std::string unit = k["unit"].toString().toStdString();
        const std::string clause = k["clause"].toString().toStdString();
        const bool passes = k["passes"].toBool();
        const double value = k["value"].toDouble(), limit = k["limit"].toDouble();
        allPass = allPass && passes;
        ASSERT_TRUE(k["value"].isDouble()) << id;
        EXPECT_TRUE(contains(r, clause)) << id << " " << clause;
        const std::string shown = shownTo(value, 2);
        if (unit == "L/f") {
            EXPECT_EQ(id.rfind("deflection_", 0), 0u) << id;
            EXPECT_TRUE(contains(r, "|f|/L=1/" + shown + (passes ? "<=1/" : ">1/") + shownTo(limit, 0) + ",")) << id;
            EXPECT_DOUBLE_EQ(k["utilisation"].toDouble(), limit / value) << id;
        } else if (unit == "1") {
            EXPECT_EQ(id.rfind("slenderness_", 0), 0u) << id;
            EXPECT_TRUE(contains(r, "=" + shown + (passes ? "<=[" : ">[") + shownTo(limit, 0) + "]")) << id;
            EXPECT_DOUBLE_EQ(k["utilisation"].toDouble(), value / limit) << id;
        } else {
            ASSERT_EQ(unit, "MPa") << id;
            // The value, then (for a combination not shown in full) its point, then the verdict.
            const std::string stated = "=" + shown + "MPa";
            bool judged = false;
            for (std::size_t at = r.find(stated); at != std::string::npos && !judged; at = r.find(stated, at + 1)) {
                const std::string after = r.substr(at + stated.size(), 20);
                const std::size_t verdict = after.find(passes ? "<=" : ">");
                judged = verdict == 0 || (after[0] == '(' && verdict == after.find(')') + 1);
            }
            EXPECT_TRUE(judged) << id << " " << shown;
            EXPECT_DOUBLE_EQ(k["utilisation"].toDouble(), value / limit) << id;
        }
        // The lateral stability checks, and only they, carry the coefficients they used.
        const bool lateral = id.rfind("stability_", 0) == 0 ? id.find("web") == std::string::npos
                                                             : id.rfind("suction_", 0) == 0;
        EXPECT_EQ(k.contains("phi_bx"), lateral) << id;
        if (lateral) {
            const double phi = k["phi_bx"].toDouble();
            EXPECT_TRUE(contains(r, "\r\n          =" + shownTo(phi, 3) + "\r\n")) << id;
            EXPECT_EQ(k.contains("phi_bx_prime"), phi > 0.7) << id;
            if (phi > 0.7) {
                EXPECT_TRUE(contains(r, "=" + shownTo(k["phi_bx_prime"].toDouble(), 3) + "(式B.2.1-5)")) << id;
            }
        }
        if (k["utilisation"].toDouble() > highest) {
            highest = k["utilisation"].toDouble();
            governing = id;
        }
    }
    EXPECT_EQ(root["governing"].toString().toStdString(), governing);
    EXPECT_TRUE(contains(r, "(" + governing + "),利用率" + shownTo(highest, 3)));
    EXPECT_EQ(root["passes"].toBool(), allPass);
    EXPECT_EQ(allPass, !contains(r, "不满足"));
}

INSTANTIATE_TEST_SUITE_P(Examples, JsonOfGbt50018Example,
                         ::testing::Values("default-gbt50018.in", "warehouse-gbt50018.in", "workshop-gbt50018.in"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string n = i.param;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

QStringList sortedKeys(const QJsonObject& o) {
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

// The selection's JSON has the members the README lists, no more and no fewer; a row's `governing`
// is a check's id, as a single run's is, and the check itself is `governing_check`.
TEST(SelectionJson, has_the_documented_members_and_governing_is_an_id_as_in_a_single_run) {
    const Outcome select = run("--select --json " + example("warehouse-cecs.in"));
    ASSERT_EQ(select.status, 0);
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(select.out)).object();
    QStringList documented{"design", "code", "sections_file", "sections_files", "table_ranges", "warnings",
                           "web_ratios", "web_ratio_repeated", "rows", "lightest", "design_section",
                           "design_section_outside_range", "design_section_note"};
    documented.sort();
    EXPECT_EQ(sortedKeys(root), documented);
    QStringList rowKeys{"designation", "table", "h", "b", "a", "t", "kg_per_m", "listed_kg_per_m", "ran", "passes",
                        "lightest", "governing", "governing_check", "families"};
    rowKeys.sort();
    const QJsonArray rows = root["rows"].toArray();
    ASSERT_EQ(rows.size(), 17);
    QJsonObject lightest;
    for (const QJsonValue& v : rows) {
        const QJsonObject row = v.toObject();
        EXPECT_EQ(sortedKeys(row), rowKeys);
        ASSERT_TRUE(row["governing"].isString());
        EXPECT_EQ(row["governing"], row["governing_check"].toObject()["id"]);
        if (row["lightest"].toBool()) lightest = row;
    }
    // The design's own section is the lightest that passes: the same governing check as its own run.
    ASSERT_EQ(lightest["designation"].toString(), QStringLiteral("C220×75×20×2.5"));
    const Outcome single = run("--json " + example("warehouse-cecs.in"));
    ASSERT_EQ(single.status, 0);
    const QJsonObject alone = QJsonDocument::fromJson(QByteArray::fromStdString(single.out)).object();
    ASSERT_TRUE(alone["governing"].isString());
    EXPECT_EQ(lightest["governing"], alone["governing"]);
    EXPECT_TRUE(root["design_section"].isNull());
    EXPECT_EQ(root["code"].toString(), alone["inputs"].toObject()["code"].toString());
}

TEST(JsonStop, a_run_that_stops_gives_exit_2_and_its_message_as_json) {
    const std::string path = ::testing::TempDir() + "zero-thickness.in";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fputs("\"a\",\"b\",\"c\",250,75,20,0,0.06\r\n0.12,0.3,0,0,1,0.75,1,-1.4,7.2,1.5\r\n"
                   "\"A3\",\"1/150\",\"0\",\"x\",\"y\"\r\n",
                   f);
        std::fclose(f);
    }
    for (const std::string& args : {"'" + path + "'", example("workshop-gbj.in")}) {
        const Outcome o = run("--json " + args);
        EXPECT_EQ(o.status, 2) << args;
        const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(o.out)).object();
        EXPECT_TRUE(root["stopped"].toBool()) << o.out;
        EXPECT_FALSE(root["message"].toString().isEmpty()) << o.out;
    }
    std::remove(path.c_str());
}

}  // namespace
