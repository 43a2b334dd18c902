/*
 * Gives a test a uniquely named directory and helpers that read and write whole files as raw
 * bytes. A failed mkdtemp leaves the path empty, so check ok() before using file() or path().
 */
#pragma once
// A fresh directory under the system temp dir for one test, removed after.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fh::test {

class StoreTempDir {
public:
    StoreTempDir() {
        // mkdtemp overwrites the X characters in place, so it needs this writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "fh-store-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~StoreTempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    StoreTempDir(const StoreTempDir&) = delete;
    StoreTempDir& operator=(const StoreTempDir&) = delete;

    bool ok() const { return !path_.empty(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace fh::test
