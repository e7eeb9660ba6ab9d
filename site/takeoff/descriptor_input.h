// A table read straight from a file descriptor, standard input or a file opened by name, so that
// a read error is told from the end of the table: std::cin and std::ifstream take a failed read
// for the end (a hung-up terminal's EIO read as the last row), and a table that stops there would
// be totalled as if whole.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace takeoff {

class DescriptorInput : public std::streambuf {
public:
    // Reads `fd`, which stays open afterwards (standard input).
    explicit DescriptorInput(int fd);
    // Opens `path` for reading and closes it at the end; a file that cannot be opened is error().
    explicit DescriptorInput(const std::string& path);
    ~DescriptorInput() override;
    DescriptorInput(const DescriptorInput&) = delete;
    DescriptorInput& operator=(const DescriptorInput&) = delete;

    // The errno of the read (or open) that failed, 0 while none has. After a failure nothing more
    // is read: the input ends there, and the reader asks this to know that it broke off. What
    // came after the last line end before it is not handed on: a row cut off by the failure is
    // no row (a line longer than the buffer, which no terminal sends, is handed on in pieces).
    int error() const { return error_; }
    // Makes the input fail with `err` before anything is read (a standard input that was closed).
    void fail(int err) { error_ = err; }

protected:
    int_type underflow() override;
    // Where the input can be read twice (a file), so that it can be looked through first.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    int fd_;
    bool owned_;
    int error_ = 0;
    std::size_t held_ = 0;  // bytes read after the last line end, kept after egptr() until it comes
    char buffer_[1 << 16];
};

// Why reading failed, in the programs' words (no system text, which is English): "输入/输出错误".
std::string readErrorText(int err);

}  // namespace takeoff
