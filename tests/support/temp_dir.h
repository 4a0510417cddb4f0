#pragma once
// A fresh temporary folder per test, removed afterwards, with helpers that
// write fixture files byte for byte.

#include <string>
#include <vector>

namespace brelox::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Full path of `name` inside the folder.
    std::string file(const std::string& name) const;
    // Writes `content` exactly as given.
    void write(const std::string& name, const std::string& content) const;
    // Writes the lines, each ended by CR LF.
    void writeLines(const std::string& name, const std::vector<std::string>& lines) const;
    // The file's bytes, or "<missing>" when it cannot be read.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string path_;
};

// The file's bytes, or "<missing>".
std::string readBytes(const std::string& path);

}  // namespace brelox::testing
