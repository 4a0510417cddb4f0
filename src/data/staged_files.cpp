#include "data/staged_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data/text_file.h"

namespace brelox {

namespace {

std::string osError(int err) { return std::strerror(err); }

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
    if (!writeTemporaryBeside(real, content, temp, error)) return false;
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
