// Every command-line tool fails, with a message, when its standard output cannot be written: a
// full disk (/dev/full) or a closed output. What a test runs through here is one shell command
// line, its standard output sent to `sink`.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testtools {

// The two outputs no write reaches.
inline const char* const kUnwritableOutputs[] = {">/dev/full", ">&-"};

struct SinkRun {
    int status = -1;  // the exit status, -1 when ended by a signal
    std::string err;
};

inline SinkRun runToSink(const std::string& commandLine, const char* sink) {
    char errFile[] = "/tmp/suite-sink-err-XXXXXX";
    const int fd = ::mkstemp(errFile);
    if (fd >= 0) ::close(fd);
    const int raw = std::system((commandLine + " " + sink + " 2>" + errFile + " </dev/null").c_str());
    SinkRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    ::unlink(errFile);
    return r;
}

}  // namespace testtools
