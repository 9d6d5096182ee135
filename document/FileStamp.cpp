/*
 * Takes the stamp of a regular file, using stat for the modification time and GameFile::Read for
 * the bytes, which applies the same limits as any game read. Digest is 64-bit FNV-1a over those
 * bytes.
 */
#include "document/FileStamp.h"

#include <sys/stat.h>

#include "document/GameFile.h"

namespace ostrel {

std::optional<FileStamp> FileStamp::Of(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    GameFile file;
    if (!file.Read(path))
        return std::nullopt;
    FileStamp stamp;
    // The size is that of the bytes actually read, not st_size from stat.
    stamp.size = std::int64_t(file.Bytes().size());
    stamp.modifiedNs = std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.digest = Digest(file.Bytes());
    return stamp;
}

std::uint64_t FileStamp::Digest(std::string_view bytes)
{
    // The FNV-1a 64-bit offset basis; the multiplier below is its prime.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= std::uint8_t(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace ostrel
