// The one way the suite writes a file: all of it or none of it. The bytes go to a new file in the
// target's folder; only when every write, the flush to the disk and the close have succeeded is
// it renamed over the target. A full disk, a read error of the disk or a crash on the way leave
// an existing file as it was, and the failure is reported. A target that is read-only (no write
// bit at all, or none for the user who runs the program) is refused, never replaced: renaming
// over it would need only the folder's permission. A replaced file keeps its permissions, and
// its owner and group where the program may give them. A symbolic link stays a link: the file it
// points to is written, also when that file does not exist yet.
//
// A save that is killed leaves nothing behind: the new file has no name until it is whole
// (O_TMPFILE), where the file system allows that; elsewhere, and for the instant between naming
// it and the rename, a killed save leaves a hidden ".<name>.engcalc-XXXXXXXX" beside the target,
// which the next save to that folder removes (only the user's own, that no running save holds).
#pragma once

#include <functional>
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
    // Checks the target, removes what killed saves left in its folder, and opens the new file
    // beside it; ok() says whether that worked. `beforeReplace`, when given, runs in commit() once
    // the new file is whole and named, just before it replaces the target: where a test stops a
    // save at its last step.
    explicit AtomicFile(const std::string& path, std::function<void()> beforeReplace = {});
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
    std::string temporary_;  // the new file's name; empty while it has none (O_TMPFILE)
    int fd_ = -1;
    int lock_ = -1;  // the same open file, held locked until the save is over
    bool committed_ = false;
    std::string reason_;
    std::function<void()> beforeReplace_;
};

// The whole file at once.
FileWrite writeFileAtomically(const std::string& path, std::string_view bytes);

// Why writing a file failed, for an errno value, in the programs' words: every message of the
// suite about a file words its cause here, in Chinese, never in the system's English.
std::string fileErrorText(int err);
// The same for reading one: a missing name is a missing file, not a missing folder.
std::string fileReadErrorText(int err);

}  // namespace common
