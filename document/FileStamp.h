// FileStamp: what a game file was like when the program last read or wrote
// it (its size, modification time and a digest of its bytes), so that a file
// changed by another program since is noticed before it is written over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t digest = 0;

    bool operator==(const FileStamp&) const = default;

    // The file at path now; none when it cannot be read (gone, a folder...).
    static std::optional<FileStamp> Of(const std::string& path);
    // A 64-bit FNV-1a digest of bytes.
    static std::uint64_t Digest(std::string_view bytes);
};

}  // namespace ostrel
