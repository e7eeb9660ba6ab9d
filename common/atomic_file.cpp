#include "common/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace common {
namespace {

constexpr const char* kReadOnly = "该文件是只读的，没有改写";
constexpr const char* kNotAFile = "该名称不是一个普通文件";

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name for the new file beside the target: hidden, and short enough for any folder.
std::string temporaryName(const std::string& target, std::mt19937_64& rng) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = nameOf(target).substr(0, 200);
    name = "." + name + ".";
    for (int i = 0; i < 8; ++i) name += kLetters[rng() % (sizeof kLetters - 1)];
    const std::string folder = folderOf(target);
    return (folder == "/" ? folder : folder + "/") + name;
}

}  // namespace

std::string fileErrorText(int err) {
    std::string words;
    switch (err) {
    case ENOSPC:
    case EDQUOT: words = "磁盘空间不足"; break;
    case EROFS: words = "磁盘是只读的"; break;
    case EACCES:
    case EPERM: words = "没有写入权限"; break;
    case ENOENT: words = "文件夹不存在"; break;
    case ENOTDIR: words = "路径中有一项不是文件夹"; break;
    case EISDIR: words = "该名称是一个文件夹"; break;
    case ENAMETOOLONG: words = "文件名太长"; break;
    case EIO: words = "磁盘读写出错"; break;
    case EBADF: words = "输出已关闭"; break;
    case EPIPE: words = "读取的一方已关闭"; break;
    default: return std::strerror(err);
    }
    return words + " (" + std::strerror(err) + ")";
}

AtomicFile::AtomicFile(const std::string& path) {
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
    }

    std::random_device seed;
    std::mt19937_64 rng((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^ static_cast<std::uint64_t>(::getpid()));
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
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        failErrno(errno);
        discard();
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        failErrno(errno);
        discard();
        return false;
    }
    temporary_.clear();
    committed_ = true;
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
