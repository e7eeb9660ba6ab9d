// What a command-line tool writes to the terminal: messages that cannot drive it, and output whose
// loss is noticed.
#pragma once

#include <streambuf>
#include <string>
#include <string_view>

namespace common {

// A text for a message on a terminal: control characters (C0, DEL, C1) and bytes that are not
// UTF-8 are shown as \xNN, so that a table's cell or a file name cannot move the cursor, recolour
// or retitle the terminal it is named on. Everything else, Chinese included, stays as it is.
std::string escapeControls(std::string_view text);

// At the start of a tool: a standard descriptor (0, 1, 2) that was closed is taken by /dev/null
// opened for reading only. No file the tool opens can then end up as its output, and writing to a
// closed standard output still fails, as it must, instead of going to that file.
void holdStandardDescriptors();

// A tool's standard output: std::cout written straight to descriptor 1 in large pieces, the first
// failure kept with its reason (a full disk, a closed output), and nothing written after it.
// Made at the start of main(); finish() at the end says whether everything got there.
class StandardOutput : public std::streambuf {
public:
    StandardOutput();   // std::cout writes through this from now on
    ~StandardOutput() override;  // and no more
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Flushes. When anything written was lost, says so on standard error, naming `program`, and
    // returns false: the tool then exits with a failure.
    bool finish(const char* program);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool drain();

    char buffer_[1 << 16];
    int error_ = 0;
    std::streambuf* previous_;
};

}  // namespace common
