// morvane-report: runs the design stored in a ".in" file, as the main window would after
// opening it, and writes the calculation report to standard output (UTF-8, CR LF lines).
// Warnings and the quick-result text go to standard error. Exit status 0 with a report,
// 2 with a message and no report.
#include "common/numtext.h"
#include "morvane/engine/design_file.h"
#include "morvane/engine/engine.h"
#include "morvane/tools/pdf_report.h"

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace {

using namespace morvane;

constexpr const char* kUsage =
    "用法: morvane-report [--web-ratio N ...] [--pdf OUT.pdf] DESIGN.in\n"
    "  运行设计文件中的檩条设计，把计算书(UTF-8，CR LF 换行)写到标准输出。\n"
    "  --web-ratio N  按顺序回答GBJ18-87计算中的腹板有效宽厚比输入(每次提问一个N)。\n"
    "  --pdf OUT.pdf  把计算书(含截面图)按打印版式写成PDF文件，不写标准输出。\n"
    "Usage: morvane-report [--web-ratio N ...] [--pdf OUT.pdf] DESIGN.in\n"
    "  Runs the purlin design stored in DESIGN.in and writes the report (UTF-8, CR LF) to stdout.\n"
    "  --web-ratio N  answers the web effective-ratio prompts of a GBJ18-87 run, in order.\n"
    "  --pdf OUT.pdf  writes the report, with the section drawing, as a printed-layout PDF instead.\n";

int usageError(const std::string& message) {
    std::fprintf(stderr, "morvane-report: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// What happens during a run, as the command line shows it: boxes to standard error, prompts
// answered from the command line.
struct CommandLineHost : Host {
    std::deque<std::string> answers;
    int promptsAsked = 0;
    bool ranOutOfAnswers = false;
    std::string labout;
    std::vector<std::string> boxes;

    void message(const std::string& text, const std::string& title, bool) override {
        boxes.push_back("[" + title + "] " + text);
    }
    std::optional<std::string> prompt(const std::string& text, const std::string& title) override {
        ++promptsAsked;
        if (answers.empty()) {
            ranOutOfAnswers = true;
            boxes.push_back("[" + title + "] " + text + "(没有回答)");
            return std::nullopt;
        }
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    void setLabout(const std::string& text) override { labout = text; }
};

// The label separates its messages by runs of blanks; on a terminal each gets its own line.
void printLabout(const std::string& text) {
    std::string line;
    int blanks = 0;
    auto flush = [&] {
        if (!line.empty()) std::fprintf(stderr, "快速显示结果: %s\n", line.c_str());
        line.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            ++blanks;
            continue;
        }
        if (blanks >= 2) flush();
        else if (blanks == 1 && !line.empty()) line += ' ';
        blanks = 0;
        line += c;
    }
    flush();
}

// --pdf OUT.pdf or --pdf=OUT.pdf; 0 when taken, else the usage error's exit status.
int takePdfOption(const std::string& arg, int argc, char** argv, int& i, std::string& pdfPath) {
    if (arg == "--pdf") {
        if (i + 1 >= argc) return usageError("--pdf 后面缺少文件名 (--pdf needs a file name)");
        pdfPath = argv[++i];
    } else {
        pdfPath = arg.substr(6);
    }
    if (pdfPath.empty()) return usageError("--pdf 的文件名为空 (--pdf needs a file name)");
    if (!tools::pdfAvailable()) return usageError("此版本不能输出PDF (this build cannot write PDF files)");
    return 0;
}

int writePdf(const std::string& pdfPath, const std::string& report, const FormInputs& form) {
    const std::string problem = tools::writePdfReport(pdfPath, report, form);
    if (problem.empty()) return 0;
    std::fprintf(stderr, "morvane-report: %s\n", problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::deque<std::string> answers;
    std::string path;
    std::string pdfPath;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            if (!path.empty()) return usageError("需要且只需要一个设计文件 (exactly one design file)");
            path = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--pdf" || arg.rfind("--pdf=", 0) == 0) {
            if (int status = takePdfOption(arg, argc, argv, i, pdfPath)) return status;
            continue;
        }
        if (arg == "--web-ratio") {
            if (i + 1 >= argc) return usageError("--web-ratio 后面缺少数值 (--web-ratio needs a number)");
            value = argv[++i];
        } else if (arg.rfind("--web-ratio=", 0) == 0) {
            value = arg.substr(12);
        } else {
            return usageError("未知选项 (unknown option) " + arg);
        }
        // The run reads the answer by its leading number: take only a text that shows that value.
        if (!common::readFieldNumber(value).ok()) return usageError("--web-ratio 的值不是数值 (not a number): " + value);
        answers.push_back(value);
    }
    if (path.empty()) return usageError("缺少设计文件 (no design file given)");

    ReadOutcome read = readDesignFile(path);
    if (!read.file) {
        std::fprintf(stderr, "morvane-report: %s\n", read.message.c_str());
        return 2;
    }

    // The window as a freshly opened design leaves it.
    FormInputs form;
    DesignInput record;
    applyDesignFile(*read.file, record, form);
    CommandLineHost host;
    host.answers = answers;
    DesignEngine engine(record, form, host);
    RunResult result = engine.run();

    for (const std::string& box : host.boxes) std::fprintf(stderr, "morvane-report: %s\n", box.c_str());
    // A prompt nobody answered is a usage error, whatever the run made of the empty answer.
    if (host.ranOutOfAnswers) {
        std::fprintf(stderr,
                     "morvane-report: 设计计算需要回答腹板有效宽厚比，但 --web-ratio 给出的数值不够"
                     "(已提问%d次，给出%zu个)；没有输出计算书。\n"
                     "morvane-report: the run asks for the web effective ratio more often than --web-ratio answers "
                     "(%d asked so far, %zu given); no report written.\n",
                     host.promptsAsked, answers.size(), host.promptsAsked, answers.size());
        return 2;
    }
    if (result != RunResult::report) return 2;
    if (!host.answers.empty())
        std::fprintf(stderr, "morvane-report: 有%zu个 --web-ratio 没有用到 (unused --web-ratio answers)\n",
                     host.answers.size());
    printLabout(host.labout);

    const std::string& report = record.filestring;
    if (!pdfPath.empty()) return writePdf(pdfPath, report, form);
    if (std::fwrite(report.data(), 1, report.size(), stdout) != report.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "morvane-report: 写入标准输出失败 (cannot write the report)\n");
        return 2;
    }
    return 0;
}
