#include "document/LinkTarget.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {

namespace {

// As many links as the system itself follows before it calls them a loop.
constexpr int kMaxLinks = 40;

// The folder part of path, with its slash; empty for a bare name.
std::string FolderWithSlash(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool LinkTarget::Resolve(const std::string& path, std::string& target, std::string& reason)
{
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            // The path itself missing is a new file; its folder's troubles
            // are for the write to report. Only a link's end that is not
            // there is a link to nothing.
            if (links > 0 && (errno == ENOENT || errno == ENOTDIR)) {
                reason = kToNothing;
                return false;
            }
            if (errno == ELOOP) {
                reason = kLoop;
                return false;
            }
            target = current;
            return true;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = current;
            return true;
        }
        char text[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), text, sizeof text - 1);
        if (n <= 0) {
            reason = kToNothing;
            return false;
        }
        const std::string named(text, std::size_t(n));
        // A relative link names a file from the link's own folder.
        current = named[0] == '/' ? named : FolderWithSlash(current) + named;
    }
    reason = kLoop;
    return false;
}

}  // namespace ostrel
