/*
 * Turns a finished report into a PDF by running a separate writer program. The writer is looked
 * for in places derived from this executable's own location, and the first usable candidate is
 * started with the target path as its argument. The encoded request goes to it through a pipe on
 * standard input, and its exit status becomes the result. When no candidate is usable, the places
 * tried are listed on stderr with the reason each was rejected.
 */
#include "morvane/tools/pdf_report.h"

#include "common/console.h"
#include "morvane/core/design_input.h"
#include "morvane/core/input_fields.h"
#include "morvane/tools/pdf_request.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#ifndef MORVANE_REPORT_PDF_FROM_BIN
#define MORVANE_REPORT_PDF_FROM_BIN "../libexec/engineering-calculators"
#endif

namespace morvane::tools {
namespace {

constexpr const char* kWriterName = "morvane-report-pdf";

// Returns 2 so that a caller can print and fail in one return statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "morvane-report: %s\n", message.c_str());
    return 2;
}

// Writes all of `bytes` to `fd`; false when the reader has gone.
bool writeAll(int fd, const std::string& bytes) {
    // A writer that ends early must not end this program with SIGPIPE: its status says why.
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    // The signal disposition is process-wide, so the previous one is saved here and restored after
    // the loop.
    sigaction(SIGPIPE, &ignore, &before);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried; a short write just advances done, and the loop sends
        // the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    sigaction(SIGPIPE, &before, nullptr);
    return done == bytes.size();
}

}  // namespace

std::vector<std::string> pdfWriterPlaces() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path dir = self.parent_path();
    // With the default macro, a program in /opt/m/bin yields /opt/m/bin/morvane-report-pdf first,
    // then /opt/m/libexec/engineering-calculators/morvane-report-pdf.
    return {(dir / kWriterName).string(), (dir / MORVANE_REPORT_PDF_FROM_BIN / kWriterName).lexically_normal().string()};
}

std::string pdfWriterPath() {
    std::error_code ec;
    for (const std::string& candidate : pdfWriterPlaces())
        if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    return {};
}

int pdfWriterMissing() {
#ifndef MORVANE_REPORT_PDF_BUILT
    return fail("此版本不能输出PDF (this build cannot write PDF files)");
#else
    const std::vector<std::string> places = pdfWriterPlaces();
    if (places.empty())
        return fail(std::string("找不到写PDF文件的程序 ") + kWriterName + "：无法确定本程序所在的文件夹 (cannot find " +
                    kWriterName + ", which writes the PDF: the folder of this program is unknown)");
    fail(std::string("找不到写PDF文件的程序 ") + kWriterName + "，查找过 (cannot find " + kWriterName +
         ", which writes the PDF; looked for):");
    for (const std::string& place : places) {
        std::error_code ec;
        const auto status = std::filesystem::status(place, ec);
        // The tests mirror pdfWriterPath: a regular file that was still rejected must have failed
        // the X_OK check.
        const char* what = !std::filesystem::exists(status)               ? "不存在 (no such file)"
                           : !std::filesystem::is_regular_file(status)     ? "不是程序文件 (not a program file)"
                                                                           : "不能执行 (not executable)";
        fail("  " + common::escapeControls(place) + ": " + what);
    }
    return 2;
#endif
}

int writePdfReport(const std::string& path, const std::string& report, const FormInputs& form) {
    const std::string writer = pdfWriterPath();
    if (writer.empty()) return pdfWriterMissing();
    const std::string request =
        encodePdfRequest({form.text(FieldRole::projectName), sectionTexts(form), report, form.text(FieldRole::projectCode)});

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return fail("无法启动 (cannot start) " + writer + ": " + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on stdin does not inherit O_CLOEXEC, while both original pipe ends close at
    // exec. The child therefore holds no write end that would keep it from seeing end of input.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    // The arguments as a vector: the path is one argument whatever it holds.
    std::string program = writer, target = path;
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    // posix_spawn returns the error number itself, so strerror takes spawned and not errno.
    if (spawned != 0) {
        ::close(pipeFds[1]);
        return fail(std::string("无法启动 (cannot start) ") + writer + ": " + std::strerror(spawned));
    }
    // The write end has to be closed before waitpid: a child reading to end of input would
    // otherwise never finish, and both processes would wait on each other.
    writeAll(pipeFds[1], request);
    ::close(pipeFds[1]);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return fail(writer + ": " + std::strerror(errno));
    // Without WUNTRACED, waitpid reports only exit or death by signal, so whatever is not an exit
    // has a valid WTERMSIG.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return fail(writer + " 异常结束 (ended by signal " + std::to_string(WTERMSIG(status)) + ")");
}

}  // namespace morvane::tools
