#include "site/takeoff/descriptor_input.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace takeoff {

DescriptorInput::DescriptorInput(int fd) : fd_(fd), owned_(false) { setg(buffer_, buffer_, buffer_); }

DescriptorInput::DescriptorInput(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), owned_(true) {
    if (fd_ < 0) error_ = errno;
    setg(buffer_, buffer_, buffer_);
}

DescriptorInput::~DescriptorInput() {
    if (owned_ && fd_ >= 0) ::close(fd_);
}

DescriptorInput::int_type DescriptorInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // The bytes held back move to the front, and more are read after them until a line ends.
    std::memmove(buffer_, egptr(), held_);
    std::size_t size = held_;
    held_ = 0;
    setg(buffer_, buffer_, buffer_);
    while (error_ == 0) {
        if (size == sizeof buffer_) {
            setg(buffer_, buffer_, buffer_ + size);
            return traits_type::to_int_type(*gptr());
        }
        const ssize_t n = ::read(fd_, buffer_ + size, sizeof buffer_ - size);
        if (n > 0) {
            const std::size_t from = size;
            size += static_cast<std::size_t>(n);
            std::size_t end = size;
            while (end > from && buffer_[end - 1] != '\n' && buffer_[end - 1] != '\r') --end;
            if (end == from) continue;
            held_ = size - end;
            setg(buffer_, buffer_, buffer_ + end);
            return traits_type::to_int_type(*gptr());
        }
        if (n == 0) {
            // The end: a last line without a line end is whole.
            if (size == 0) return traits_type::eof();
            setg(buffer_, buffer_, buffer_ + size);
            return traits_type::to_int_type(*gptr());
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A descriptor left non-blocking by whoever handed it over: wait for the rows.
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, -1) >= 0 || errno == EINTR) continue;
        }
        error_ = errno;
    }
    return traits_type::eof();
}

DescriptorInput::pos_type DescriptorInput::seekoff(off_type off, std::ios_base::seekdir dir,
                                                   std::ios_base::openmode which) {
    const pos_type failed(off_type(-1));
    if (!(which & std::ios_base::in) || error_ != 0) return failed;
    const off_type unread = (egptr() - gptr()) + static_cast<off_type>(held_);
    if (dir == std::ios_base::cur && off == 0) {
        const off_t at = ::lseek(fd_, 0, SEEK_CUR);
        return at < 0 ? failed : pos_type(off_type(at) - unread);
    }
    const int whence = dir == std::ios_base::beg ? SEEK_SET : dir == std::ios_base::cur ? SEEK_CUR : SEEK_END;
    const off_t at = ::lseek(fd_, dir == std::ios_base::cur ? off - unread : off, whence);
    if (at < 0) return failed;
    held_ = 0;
    setg(buffer_, buffer_, buffer_);
    return pos_type(off_type(at));
}

DescriptorInput::pos_type DescriptorInput::seekpos(pos_type pos, std::ios_base::openmode which) {
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

std::string readErrorText(int err) {
    switch (err) {
    case EIO: return "输入/输出错误（终端已断开，或设备出错）";
    case EISDIR: return "是文件夹，不是表格";
    case EBADF: return "输入已关闭，或不是为读取而打开的";
    case ENOENT: return "文件不存在";
    case EACCES:
    case EPERM: return "没有读取权限";
    case ENOTDIR: return "路径中有一项不是文件夹";
    case ENAMETOOLONG: return "文件名太长";
    case ELOOP: return "符号链接过多";
    case EMFILE:
    case ENFILE: return "打开的文件太多";
    case ENOMEM: return "内存不足";
    case ENXIO:
    case ENODEV: return "设备不存在";
    case EINVAL: return "这种输入不能读取";
    case ETIMEDOUT: return "读取超时";
    case ECONNRESET: return "连接被对方断开";
    case EOVERFLOW:
    case EFBIG: return "文件太大";
    default: return "系统错误（错误号 " + std::to_string(err) + "）";
    }
}

}  // namespace takeoff
