#include "common/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {
namespace {

constexpr const char* kReadOnly = "该文件是只读的，没有改写";
constexpr const char* kNotAFile = "该名称不是一个普通文件";
// What marks a new file as ours: ".<target's name>.engcalc-XXXXXXXX".
constexpr std::string_view kMark = ".engcalc-";
constexpr std::size_t kRandomLetters = 8;
// As many links in a row as the kernel itself follows.
constexpr int kMaxLinks = 40;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string inFolder(const std::string& folder, const std::string& name) {
    return (folder == "/" ? folder : folder + "/") + name;
}

// A name for the new file beside the target: hidden, and short enough for any folder.
std::string temporaryName(const std::string& target, std::mt19937_64& rng) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name(1, '.');
    name += nameOf(target).substr(0, 200);
    name += kMark;
    for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[rng() % (sizeof kLetters - 1)];
    return inFolder(folderOf(target), name);
}

bool isOurTemporaryName(std::string_view name) {
    if (name.size() < 1 + kMark.size() + kRandomLetters || name[0] != '.') return false;
    const std::string_view tail = name.substr(name.size() - kRandomLetters);
    for (const char c : tail)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return name.substr(name.size() - kRandomLetters - kMark.size(), kMark.size()) == kMark;
}

bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Removes from `folder` the new files of saves that were killed: our name, the user's own, older
// than this save, and held by no running save (each holds a lock on its file while it lives, and
// the kernel lets go of it when the process dies, however it dies).
void removeLeftovers(const std::string& folder, const timespec& saveStarted) {
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!isOurTemporaryName(name)) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || !before(st.st_mtim, saveStarted))
            continue;
        // A file of mode 0200 opens only for writing; either way is enough for the lock.
        int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) fd = ::openat(dirFd, entry->d_name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        // Still the file looked at, and no living save's.
        if (::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino && opened.st_dev == st.st_dev &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Where a save to `path` lands when nothing is there: at the end of its symbolic links, so that a
// link to a file not made yet stays a link, as one to an existing file does. Called only once
// stat() has followed the same links to a missing name: a link the kernel will not follow for this
// user (another user's, in a shared folder like /tmp) has failed there already.
int followDanglingLinks(std::string path, std::string& landsAt) {
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            landsAt = path;
            return 0;
        }
        std::string to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
        if (n <= 0) return n < 0 ? errno : ENOENT;
        to.resize(static_cast<std::size_t>(n));
        path = to[0] == '/' ? to : inFolder(folderOf(path), to);
    }
    return ELOOP;
}

// The new file without a name, when the folder's file system can make one and /proc is there to
// give it a name once it is whole; -1 otherwise.
int openUnnamed(const std::string& folder) {
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    char link[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::readlink(self.c_str(), link, sizeof link) > 0) return fd;
    ::close(fd);
#else
    (void)folder;
#endif
    return -1;
}

std::mt19937_64 randomSource() {
    std::random_device seed;
    return std::mt19937_64((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^ static_cast<std::uint64_t>(::getpid()));
}

}  // namespace

std::string fileErrorText(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return "磁盘空间不足";
    case EROFS: return "磁盘是只读的";
    case EACCES:
    case EPERM: return "没有写入权限";
    case ENOENT: return "文件夹不存在";
    case ENOTDIR: return "路径中有一项不是文件夹";
    case EISDIR: return "该名称是一个文件夹";
    case ENAMETOOLONG: return "文件名太长";
    case ELOOP: return "符号链接太多或成环";
    case EIO: return "磁盘读写出错";
    case EFBIG: return "文件太大";
    case EMLINK: return "文件夹中的项目太多";
    case EBUSY:
    case ETXTBSY: return "文件正被使用";
    case EMFILE:
    case ENFILE: return "打开的文件太多";
    case ENOMEM: return "内存不足";
    case EINVAL: return "该磁盘不接受这个文件名";
    case EOPNOTSUPP: return "该磁盘不支持这项操作";
    case ENXIO:
    case ENODEV: return "设备不存在";
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH: return "网络磁盘无法访问";
    case EBADF: return "输出已关闭";
    case EPIPE: return "读取的一方已关闭";
    default: return "系统错误(错误号" + std::to_string(err) + ")";
    }
}

std::string fileReadErrorText(int err) {
    switch (err) {
    case ENOENT: return "文件不存在";
    case EACCES:
    case EPERM: return "没有读取权限";
    default: return fileErrorText(err);
    }
}

AtomicFile::AtomicFile(const std::string& path, std::function<void()> beforeReplace)
    : beforeReplace_(std::move(beforeReplace)) {
    timespec started {};
    ::clock_gettime(CLOCK_REALTIME, &started);
    if (path.empty()) {
        fail(fileErrorText(ENOENT));
        return;
    }
    // Replace what the name points to, not a link to it.
    target_ = path;
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) {
            fail(S_ISDIR(st.st_mode) ? fileErrorText(EISDIR) : kNotAFile);
            return;
        }
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target_ = real;
            std::free(real);
        }
        // No write bit at all is read-only for everyone, root included, who may write anything;
        // otherwise the user who started the program must be allowed to write the file itself.
        if ((st.st_mode & 0222) == 0) {
            fail(kReadOnly);
            return;
        }
        if (::access(target_.c_str(), W_OK) != 0) {
            fail(errno == EACCES ? std::string(kReadOnly) : fileErrorText(errno));
            return;
        }
    } else if (errno != ENOENT) {
        failErrno(errno);
        return;
    } else if (const int err = followDanglingLinks(path, target_)) {
        failErrno(err);
        return;
    }

    const std::string folder = folderOf(target_);
    removeLeftovers(folder, started);
    fd_ = openUnnamed(folder);
    if (fd_ < 0) {
        std::mt19937_64 rng = randomSource();
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary_ = temporaryName(target_, rng);
            // 0666 less the umask, as any new file; an existing file's own mode is set below.
            fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST) break;
        }
        if (fd_ < 0) {
            const int err = errno;
            temporary_.clear();
            failErrno(err);
            return;
        }
    }
    // Held while this save lives, through a descriptor of its own that outlasts the close before
    // the rename: the next save leaves the file alone until then.
    lock_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (lock_ >= 0) (void)::flock(lock_, LOCK_EX | LOCK_NB);
    if (exists) {
        // The owner and group first: a change of owner clears the set-id bits that the mode restores.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
            // Not allowed to give the owner back: keep at least the group where the user is a
            // member, and otherwise the user's own, which is all a user can make.
            [[maybe_unused]] const int groupKept = ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
        }
        if (::fchmod(fd_, st.st_mode & 07777) != 0) failErrno(errno);
    }
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::fail(std::string reason) {
    if (reason_.empty()) reason_ = std::move(reason);
}

void AtomicFile::failErrno(int err) { fail(fileErrorText(err ? err : EIO)); }

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    // Last, so that no other save takes the file for a leftover while it still has a name.
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
}

bool AtomicFile::write(std::string_view bytes) {
    if (!ok() || fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failErrno(n < 0 ? errno : ENOSPC);
            discard();
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool AtomicFile::commit() {
    if (!ok() || fd_ < 0) {
        discard();
        return false;
    }
    // A disk that fills only when the data is flushed says so here or at the close.
    if (::fsync(fd_) != 0) {
        failErrno(errno);
        discard();
        return false;
    }
    // Whole now: the unnamed file gets a name beside the target, from which it is renamed as a
    // named one is, so that it replaces an existing file in one step.
    if (temporary_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        std::mt19937_64 rng = randomSource();
        int err = EEXIST;
        for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
            const std::string name = temporaryName(target_, rng);
            err = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
            if (err == 0) temporary_ = name;
        }
        if (err != 0) {
            failErrno(err);
            discard();
            return false;
        }
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        failErrno(errno);
        discard();
        return false;
    }
    if (beforeReplace_) beforeReplace_();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        failErrno(errno);
        discard();
        return false;
    }
    temporary_.clear();
    committed_ = true;
    discard();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return true;
}

FileWrite writeFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    file.write(bytes);
    file.commit();
    return file.result();
}

}  // namespace common
