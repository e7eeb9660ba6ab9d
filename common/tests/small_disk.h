// A folder on a small disk of its own, for tests of what a full disk does to a save: a tmpfs of a
// few KiB mounted in a mount namespace private to the calling thread (and the programs it
// starts), so that nothing outside sees it and it goes when the process ends, however it ends.
// It needs root (tests run as root here and on CI); elsewhere problem() says why there is none,
// and the test skips with that message, or fails on CI, where a skipped test would pass unseen.
#pragma once

#include "common/tests/required_tool.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace testtools {

class SmallDisk {
public:
    explicit SmallDisk(int kib = 64) {
        if (::unshare(CLONE_NEWNS) != 0) {
            problem_ = std::string("no mount namespace of its own (needs root): ") + std::strerror(errno);
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            // In a chroot "/" is no mount point: there the namespace around it must already keep
            // its mounts to itself, or the disk would show outside.
            std::ifstream info("/proc/self/mountinfo");
            for (std::string line; std::getline(info, line);) {
                if (line.find(" shared:") != std::string::npos) {
                    problem_ = "the mounts here are shared with other namespaces and cannot be made private";
                    return;
                }
            }
        }
        char folder[] = "/tmp/suite-small-disk-XXXXXX";
        if (!::mkdtemp(folder)) {
            problem_ = std::string("mkdtemp: ") + std::strerror(errno);
            return;
        }
        const std::string options = "size=" + std::to_string(kib) + "k,mode=0755";
        if (::mount("suite-small-disk", folder, "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            problem_ = std::string("cannot mount a small tmpfs (needs root): ") + std::strerror(errno);
            ::rmdir(folder);
            return;
        }
        path_ = folder;
    }
    ~SmallDisk() {
        if (path_.empty()) return;
        ::umount2(path_.c_str(), MNT_DETACH);
        ::rmdir(path_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ready() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string problem() const { return "no small disk to fill: " + problem_ + "; this check did not run"; }

    // Fills the disk with a file of that name, leaving about `room` bytes free; false when the
    // disk did not fill.
    bool fill(const std::string& name, std::size_t room = 0) const {
        const std::string filler = file(name);
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const std::string block(4096, 'x');
        off_t written = 0;
        int err = 0;
        for (;;) {
            const ssize_t n = ::write(fd, block.data(), block.size());
            if (n < 0) {
                err = errno;
                break;
            }
            written += n;
        }
        ::close(fd);
        if (err != ENOSPC) return false;
        if (room > 0) return ::truncate(filler.c_str(), written > static_cast<off_t>(room) ? written - static_cast<off_t>(room) : 0) == 0;
        return true;
    }

private:
    std::string path_;
    std::string problem_;
};

}  // namespace testtools

// GoogleTest: a small disk, or a skip with the reason (a failure on CI).
#define SUITE_REQUIRE_SMALL_DISK(disk)                              \
    do {                                                            \
        if (!(disk).ready()) {                                      \
            if (::testtools::onCi()) FAIL() << (disk).problem();    \
            GTEST_SKIP() << (disk).problem();                       \
        }                                                           \
    } while (0)

// Qt Test: the same.
#define SUITE_QREQUIRE_SMALL_DISK(disk)                                       \
    do {                                                                      \
        if (!(disk).ready()) {                                                \
            if (::testtools::onCi()) QFAIL((disk).problem().c_str());         \
            QSKIP((disk).problem().c_str());                                  \
        }                                                                     \
    } while (0)
