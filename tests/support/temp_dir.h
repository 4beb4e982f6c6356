// A temporary folder for one test, removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nivora::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Native path of RELATIVE inside the folder.
    std::filesystem::path operator/(std::string_view relative) const { return path_ / std::string(relative); }
    // Writes BYTES to RELATIVE (folders made as needed) and returns its native path.
    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const;
    // Makes the folder RELATIVE (and its parents) and returns its native path.
    std::filesystem::path MakeFolder(std::string_view relative) const;
    // Reads RELATIVE whole; "" when missing.
    std::string Read(std::string_view relative) const;

private:
    std::filesystem::path path_;
};

// Makes DIR the current folder for the object's life, then goes back.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::filesystem::path& dir);
    ~ScopedCurrentFolder();
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace nivora::testing
