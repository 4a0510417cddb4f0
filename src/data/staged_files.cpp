#include "data/staged_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data/text_file.h"

namespace brelox {

namespace {

std::string osError(int err) { return std::strerror(err); }

// Creates "FOLDER/.NAME.XXXXXX" beside `target` and writes `content` to it,
// with the permissions the target has (or a new file would have).
bool writeTemporary(const std::string& target, std::string_view content, std::string& temp,
                    std::string& error) {
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string pattern = folder + "/." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0) {
        error = osError(errno);
        return false;
    }
    temp = buffer.data();
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        error = osError(err);
        return false;
    };
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) return fail(errno);
        written += static_cast<std::size_t>(n);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~mask);
    ::fchmod(fd, mode);
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        error = osError(errno);
        return false;
    }
    return true;
}

}  // namespace

StagedFiles::~StagedFiles() { discard(); }

bool StagedFiles::stageText(const std::string& target, std::string_view content,
                            std::string& error) {
    const std::string real = resolvePath(target);
    // A folder in the target's place would only fail at the rename, after
    // other targets were replaced.
    if (folderExists(real)) {
        error = osError(EISDIR);
        return false;
    }
    std::string temp;
    if (!writeTemporary(real, content, temp, error)) return false;
    entries_.push_back({temp, real});
    return true;
}

bool StagedFiles::stageCopy(const std::string& source, const std::string& target,
                            std::string& error) {
    std::string content;
    if (!readFile(source, content, error)) return false;
    return stageText(target, content, error);
}

bool StagedFiles::commit(std::string& error, std::string& failedTarget) {
    while (!entries_.empty()) {
        const Entry& e = entries_.front();
        if (::rename(e.temp.c_str(), e.target.c_str()) != 0) {
            error = osError(errno);
            failedTarget = e.target;
            discard();
            return false;
        }
        entries_.erase(entries_.begin());
    }
    return true;
}

void StagedFiles::discard() {
    for (const Entry& e : entries_) ::unlink(e.temp.c_str());
    entries_.clear();
}

std::vector<std::string> StagedFiles::temporaries() const {
    std::vector<std::string> list;
    for (const Entry& e : entries_) list.push_back(e.temp);
    return list;
}

}  // namespace brelox
