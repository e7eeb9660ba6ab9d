// The one way the suite writes a file: all of it or none of it. The bytes go to a new file in the
// target's folder; only when every write, the flush to the disk and the close have succeeded is
// it renamed over the target. A full disk, a read error of the disk or a crash on the way leave
// an existing file as it was, and the failure is reported. A target that is read-only (no write
// bit at all, or none for the user who runs the program) is refused, never replaced: renaming
// over it would need only the folder's permission. A replaced file keeps its permissions, and
// its owner and group where the program may give them.
#pragma once

#include <string>
#include <string_view>

namespace common {

struct FileWrite {
    bool ok = false;
    std::string reason;  // why not, in the programs' words ("磁盘空间不足"); empty when ok
    explicit operator bool() const { return ok; }
};

class AtomicFile {
public:
    // Checks the target and opens the new file beside it; ok() says whether that worked.
    explicit AtomicFile(const std::string& path);
    // A file never committed is removed; the target stays as it was.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False once anything has failed; what follows a failure is not written.
    bool write(std::string_view bytes);
    // Flushes to the disk, closes and renames over the target. False (target unchanged) when
    // any step of the whole write failed.
    bool commit();

    bool ok() const { return reason_.empty(); }
    const std::string& reason() const { return reason_; }
    FileWrite result() const { return {ok() && committed_, reason_}; }

private:
    void fail(std::string reason);
    void failErrno(int err);
    void discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool committed_ = false;
    std::string reason_;
};

// The whole file at once.
FileWrite writeFileAtomically(const std::string& path, std::string_view bytes);

// Why an operation on a file failed, for an errno value, in the programs' words.
std::string fileErrorText(int err);

}  // namespace common
