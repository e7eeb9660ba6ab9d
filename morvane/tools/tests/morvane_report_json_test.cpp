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
