#include "document/GameFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/LinkTarget.h"
#include "document/PuzzleProblems.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"

namespace ostrel {

namespace {

// Closes the descriptor on every way out of Read.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    void Reset(int other)
    {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }
    // Closes now; false (errno set) when the system reports a failure, which
    // for a file being written can be the first word of a full disk.
    bool Close()
    {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }

private:
    int fd;
};

// The folder part of path, for creating a file beside it.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        text.remove_prefix(std::size_t(n));
    }
    return true;
}

// The start of the names of the temporary files for the file target:
// hidden, and plainly the program's own, so that leftovers can be told from
// the player's files.
std::string TemporaryNamePrefix(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    return "." + (slash == std::string::npos ? target : target.substr(slash + 1)) + ".ostrel-";
}

// The same with target's folder, for creating one.
std::string TemporaryPrefix(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    return (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + TemporaryNamePrefix(target);
}

constexpr std::size_t kTemporaryTail = 6;  // the XXXXXX of mkstemp

// A name beside target that no file has yet.
std::string FreeNameBeside(const std::string& target)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = TemporaryPrefix(target);
    for (std::size_t i = 0; i < kTemporaryTail; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

// A save ended between giving its temporary file a name and renaming it
// (the process killed in that moment) leaves the complete file behind. The
// next save of the same file removes such files made before it started.
// A save holds a lock on its temporary file until it has been renamed, so
// that one running in another instance is never disturbed: the lock goes
// with the process that held it.
void RemoveLeftovers(const std::string& target, const std::string& folder, const timespec& started)
{
    const std::string namePrefix = TemporaryNamePrefix(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != namePrefix.size() + kTemporaryTail || name.compare(0, namePrefix.size(), namePrefix) != 0)
            continue;
        const std::string path = folder + "/" + name;
        const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat info {};
        if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const bool older = info.st_mtim.tv_sec < started.tv_sec ||
                           (info.st_mtim.tv_sec == started.tv_sec && info.st_mtim.tv_nsec < started.tv_nsec);
        if (older && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// Every write of the program into a folder holds this lock on it from its
// check of what is there to its replace, so that two instances ending at
// the same moment take turns: the second sees the first one's file. A lock
// goes with the process that held it. Where the file system has no locks,
// writes go on without.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : folder(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (this->folder.Get() >= 0)
            while (::flock(this->folder.Get(), LOCK_EX) != 0 && errno == EINTR) {}
    }
    // The folder, open, for its sync after the rename; -1 if it could not be.
    int Folder() const { return folder.Get(); }

private:
    FileDescriptor folder;
};

}  // namespace

bool GameFile::Write(const std::string& path, std::string_view text)
{
    return WriteChecked(path, text, Condition::Always, nullptr);
}

bool GameFile::WriteIfUnchanged(const std::string& path, std::string_view text, const FileStamp& expected)
{
    return WriteChecked(path, text, Condition::IfUnchanged, &expected);
}

bool GameFile::WriteNew(const std::string& path, std::string_view text)
{
    return WriteChecked(path, text, Condition::New, nullptr);
}

bool GameFile::WriteChecked(const std::string& path, std::string_view text, Condition condition,
                            const FileStamp* expected)
{
    bytes.clear();
    reason.clear();
    written = {};
    if (path.empty())
        return Refuse(std::strerror(ENOENT));

    // A game reached through symbolic links is saved into the file they
    // name; links that name no file leave nothing to save into.
    std::string target;
    std::string why;
    if (!LinkTarget::Resolve(path, target, why))
        return Refuse(why);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return Refuse(std::strerror(EISDIR));
    // A rename would put a game in place of a device or a FIFO.
    if (exists && !S_ISREG(old.st_mode))
        return Refuse(kNotRegular);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~mask);

    // The clock the file system stamps files with, so that a file made
    // after this moment never looks older.
    timespec started{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &started);

    // A file without a name until it is complete: a crash while writing
    // leaves nothing behind. Where the file system cannot do that, a named
    // temporary file, removed on every failure.
    const std::string folder = FolderOf(target);
    FileDescriptor file(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    std::string temporary;
    if (file.Get() < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        temporary = TemporaryPrefix(target) + std::string(kTemporaryTail, 'X');
        file.Reset(::mkostemp(temporary.data(), O_CLOEXEC));
        if (file.Get() < 0)
            temporary.clear();
    }
    if (file.Get() < 0)
        return Refuse(std::strerror(errno));
    // Held until the rename is done (see RemoveLeftovers), through a second
    // descriptor, as the first is closed before the rename to check the
    // closing. Where the file system has no locks, leftovers are simply
    // never removed.
    ::flock(file.Get(), LOCK_EX);
    const FileDescriptor lock(::fcntl(file.Get(), F_DUPFD_CLOEXEC, 0));
    auto fail = [&](int error) {
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        return Refuse(std::strerror(error));
    };

    if (!WriteAll(file.Get(), text))
        return fail(errno);
    // The old file's owner and permissions, where the file system lets us
    // set them (a file of another's, or a FAT disk, keeps what it got).
    if (exists && ::fchown(file.Get(), old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return fail(errno);
    if (::fchmod(file.Get(), mode) != 0 && errno != EPERM)
        return fail(errno);
    // Buffered data the file system has not yet placed can still fail here
    // (a full disk, a quota): the file counts as written only after this.
    if (::fsync(file.Get()) != 0)
        return fail(errno);
    struct stat made {};
    if (::fstat(file.Get(), &made) != 0)
        return fail(errno);
    if (temporary.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(file.Get());
        for (int attempt = 0; temporary.empty(); ++attempt) {
            const std::string name = FreeNameBeside(target);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                temporary = name;
            else if (errno != EEXIST || attempt == 100)
                return fail(errno);
        }
    }
    if (!file.Close())
        return fail(errno);
    {
        const FolderLock lock(folder);
        if (condition == Condition::IfUnchanged) {
            const std::optional<FileStamp> now = FileStamp::Of(target);
            if (now && *now != *expected) {
                if (!temporary.empty())
                    ::unlink(temporary.c_str());
                return Refuse(kChanged);
            }
        }
        if (condition == Condition::New) {
            // A link fails where a name is taken, and a rename would not.
            if (::link(temporary.c_str(), target.c_str()) != 0)
                return fail(errno);
            ::unlink(temporary.c_str());
        } else if (::rename(temporary.c_str(), target.c_str()) != 0) {
            return fail(errno);
        }
        // The rename itself reaches the disk with the folder.
        if (lock.Folder() >= 0)
            ::fsync(lock.Folder());
    }
    RemoveLeftovers(target, folder, started);
    written.size = std::int64_t(text.size());
    written.modifiedNs = std::int64_t(made.st_mtim.tv_sec) * 1'000'000'000 + made.st_mtim.tv_nsec;
    written.digest = FileStamp::Digest(text);
    return true;
}

bool GameFile::IsNameTaken() const
{
    return reason == std::strerror(EEXIST);
}

bool GameFile::Refuse(const std::string& why)
{
    bytes.clear();
    reason = why;
    return false;
}

bool GameFile::Read(const std::string& path)
{
    bytes.clear();
    reason.clear();
    notAGameBecause.clear();
    if (path.empty())
        return Refuse(std::strerror(ENOENT));
    // Without O_NONBLOCK, opening a FIFO waits until something opens it for
    // writing, which may be never; the type is known only once it is open.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0)
        return Refuse(std::strerror(errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return Refuse(std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        return Refuse(std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode) || std::size_t(info.st_size) > kMaxSize)
        return Refuse(kNotAGame);

    // The file may grow while it is read: one byte past the limit is enough
    // to know that it is too large.
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Refuse(std::strerror(errno));
        }
        if (n == 0)
            break;
        bytes.append(buffer, std::size_t(n));
        if (bytes.size() > kMaxSize)
            return Refuse(kNotAGame);
    }
    return true;
}

bool GameFile::ReadGame(const std::string& path)
{
    if (!Read(path))
        return false;
    Board scratch;
    PuzzleReader reader(&scratch);
    reader.LoadText(bytes);
    const PuzzleReader::Report& report = reader.GetReport();
    if (!report.anyTag || !report.boardBuilt || report.heightRefused) {
        // A text with a board in it was meant as a game: the player hears
        // what is wrong with it, in the words ostrel-cli check uses (the
        // size or the height come first there).
        if (report.sizeRefused || report.heightRefused)
            notAGameBecause = PuzzleProblems::Find(scratch, report).front();
        return Refuse(kNotAGame);
    }
    return true;
}

bool GameFile::HoldsGame(const std::string& path, std::string* reason)
{
    GameFile file;
    if (file.ReadGame(path))
        return true;
    if (reason)
        *reason = file.ReasonText();
    return false;
}

std::string GameFile::ReasonText() const
{
    if (IsNotAGame())
        return notAGameBecause.empty() ? "Not an Ostrel game." : "Not an Ostrel game: " + notAGameBecause + ".";
    std::string text = reason;
    if (!text.empty()) {
        if (text[0] >= 'a' && text[0] <= 'z')
            text[0] = char(text[0] - 'a' + 'A');
        text += '.';
    }
    return text;
}

}  // namespace ostrel
