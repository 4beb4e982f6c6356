// The start of the build tools that make a folder from resources/ (tools/demo_cabinet,
// tools/studio_folders): their two arguments SOURCE_FOLDER OUTPUT_FOLDER, and the source copied
// into the output whole before the tool draws what it adds.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace nivora::tools {

struct ResourceFolders {
    std::filesystem::path source;
    std::filesystem::path out;
};

// The folders of ARGV with SOURCE copied into OUT (made when missing, files there replaced); nothing,
// the usage or the failure said on standard error, when the arguments are wrong or the copy fails.
inline std::optional<ResourceFolders> CopyResourceFolder(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return std::nullopt;
    }
    ResourceFolders folders{argv[1], argv[2]};
    std::error_code ec;
    std::filesystem::create_directories(folders.out, ec);
    std::filesystem::copy(folders.source, folders.out,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "cannot copy %s: %s\n", folders.source.c_str(), ec.message().c_str());
        return std::nullopt;
    }
    return folders;
}

}  // namespace nivora::tools
