#pragma once
// A fresh temporary folder for one benchmark, removed with everything in it
// when the benchmark ends. `path` is empty when the folder could not be made.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace brelox::bench {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brelox-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path;
};

}  // namespace brelox::bench
