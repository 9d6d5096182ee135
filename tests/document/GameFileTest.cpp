// Reading game files: only regular files of a game's size, never waiting on
// a FIFO or reading a device for ever, with a reason for every refusal; and
// writing them whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "document/FileStamp.h"
#include "document/GameFile.h"
#include "document/LinkTarget.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "resources/ResourceStore.h"

using namespace ostrel;

namespace {

class GameFiles : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "gamefile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
        // A read that waits for ever ends the test run instead of hanging it.
        alarm(60);
    }
    void TearDown() override
    {
        alarm(0);
        std::string command = "rm -rf '" + folder + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = folder + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A file of size bytes that takes no room on the disk.
    std::string Sparse(const std::string& name, off_t size)
    {
        const std::string path = folder + name;
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(ftruncate(fd, size), 0);
        close(fd);
        return path;
    }
    std::string Fifo(const std::string& name)
    {
        const std::string path = folder + name;
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
        return path;
    }

    static std::string Level(int id)
    {
        const auto bytes = FindResource(ResourceType::Level, id);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : std::string();
    }

    std::string folder;
};

}  // namespace

TEST_F(GameFiles, OnlyRegularFilesOfAGamesSizeAreRead)
{
    const std::string notAGame = GameFile::kNotAGame;
    struct Case {
        std::string what;
        std::string path;
        bool read;           // Read succeeds
        bool game;           // ReadGame succeeds
        std::string reason;  // of the refusal, the same for both
    };
    const Case cases[] = {
        {"a saved game", Write("game.otr", Level(139)), true, true, ""},
        {"a missing file", folder + "missing.otr", false, false, std::strerror(ENOENT)},
        {"no name", "", false, false, std::strerror(ENOENT)},
        {"a folder", folder, false, false, std::strerror(EISDIR)},
        {"a FIFO without a writer", Fifo("pipe.otr"), false, false, notAGame},
        {"an endless device", "/dev/zero", false, false, notAGame},
        {"a file one byte over the limit", Sparse("huge.otr", GameFile::kMaxSize + 1), false, false, notAGame},
        {"text without a tag", Write("hello.otr", "hello, world\n"), true, false, notAGame},
        {"an empty file", Write("empty.otr", ""), true, false, notAGame},
        {"a board of a size the game does not play",
         Write("refused.otr", "<BOARD NUMROWS=\"4\" NUMCOLS=\"4\" HEIGHT=\"9.0\">\r\n</BOARD>\r\n"), true, false,
         notAGame},
    };
    for (const Case& c : cases) {
        GameFile read;
        EXPECT_EQ(read.Read(c.path), c.read) << c.what;
        EXPECT_EQ(read.Reason(), c.read ? std::string() : c.reason) << c.what;

        GameFile game;
        EXPECT_EQ(game.ReadGame(c.path), c.game) << c.what;
        EXPECT_EQ(game.Reason(), c.reason) << c.what;
        EXPECT_EQ(game.IsNotAGame(), c.reason == notAGame) << c.what;
        EXPECT_EQ(game.Bytes().empty(), !c.game) << c.what;
    }
}

TEST_F(GameFiles, AFileOfExactlyTheLimitIsReadWhole)
{
    const std::string path = Sparse("limit.otr", GameFile::kMaxSize);
    GameFile file;
    ASSERT_TRUE(file.Read(path));
    EXPECT_EQ(file.Bytes().size(), GameFile::kMaxSize);
    EXPECT_EQ(file.Bytes().find_first_not_of('\0'), std::string::npos);
}

TEST_F(GameFiles, AGameIsReadByteForByte)
{
    const std::string text = Level(141);
    GameFile file;
    ASSERT_TRUE(file.ReadGame(Write("141.otr", text)));
    EXPECT_EQ(file.Bytes(), text);
}

// The reader's LoadFile goes the same way, and a refused file leaves the board as it was.
TEST_F(GameFiles, TheReaderRefusesSpecialFilesWithTheBoardUntouched)
{
    Board board;
    ASSERT_TRUE(PuzzleReader(&board).LoadResource(137));
    const int pieces = board.pieces.Count();
    const int trias = board.trias.Count();
    for (const std::string& path :
         {Fifo("pipe.otr"), std::string("/dev/zero"), Sparse("huge.otr", GameFile::kMaxSize + 1)}) {
        PuzzleReader reader(&board);
        EXPECT_FALSE(reader.LoadFile(path)) << path;
        EXPECT_EQ(reader.LoadError(), GameFile::kNotAGame) << path;
        EXPECT_EQ(board.pieces.Count(), pieces) << path;
        EXPECT_EQ(board.trias.Count(), trias) << path;
        EXPECT_EQ(board.Rows(), 2) << path;
    }
}

namespace {

// Runs write in a child process and returns its exit status: what a child
// changes in its limits or its user stays with it.
int InChild(const std::function<bool()>& setUp, const std::function<int()>& write)
{
    const pid_t child = fork();
    if (child == 0) {
        if (!setUp())
            _exit(100);
        _exit(write());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
}

// A text of size bytes that differs from any other size's.
std::string Text(std::size_t size)
{
    std::string text(size, 'x');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = char('a' + (i * 7 + size) % 26);
    return text;
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A disk that fills up while a game is written: the file size limit makes
// the write fail part way, as a full disk does.
TEST_F(GameFiles, AWriteThatFailsPartWayLeavesTheOldFileAsItWas)
{
    struct Case {
        const char* what;
        std::size_t oldSize;  // 0: no file there yet
        std::size_t newSize;
        rlim_t limit;
    };
    const Case cases[] = {
        {"smaller than a buffer", 900, 3000, 1000},
        {"larger than a buffer", 100000, 300000, 150000},
        {"nothing can be written", 900, 3000, 0},
        {"no old file", 0, 3000, 1000},
        {"an old file larger than the limit", 200000, 3000, 1000},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "game.otr";
        std::remove(path.c_str());
        const std::string old = Text(c.oldSize);
        if (c.oldSize)
            Write("game.otr", old);
        const int status = InChild(
            [&] {
                // The write then fails with EFBIG instead of the process being killed.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{c.limit, RLIM_INFINITY};
                return setrlimit(RLIMIT_FSIZE, &limit) == 0;
            },
            [&] {
                GameFile file;
                if (file.Write(path, Text(c.newSize)))
                    return 0;
                return file.Reason() == std::strerror(EFBIG) ? 1 : 2;
            });
        EXPECT_EQ(status, 1) << c.what;
        if (c.oldSize) {
            EXPECT_EQ(ReadWhole(path), old) << c.what;
            EXPECT_EQ(Names(folder), std::vector<std::string>{"game.otr"}) << c.what;
        } else {
            EXPECT_TRUE(Names(folder).empty()) << c.what;
        }
    }
    // The same writes with room enough replace the file whole.
    for (const Case& c : cases) {
        const std::string path = folder + "game.otr";
        const int status = InChild(
            [&] {
                const rlimit limit{c.newSize, RLIM_INFINITY};
                return setrlimit(RLIMIT_FSIZE, &limit) == 0;
            },
            [&] { return GameFile().Write(path, Text(c.newSize)) ? 0 : 1; });
        EXPECT_EQ(status, 0) << c.what;
        EXPECT_EQ(ReadWhole(path), Text(c.newSize)) << c.what;
        EXPECT_EQ(Names(folder), std::vector<std::string>{"game.otr"}) << c.what;
    }
}

TEST_F(GameFiles, AWriteKeepsTheFilesModeAndGoesThroughALink)
{
    const std::string path = Write("game.otr", "old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const std::string link = folder + "link.otr";
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    GameFile file;
    ASSERT_TRUE(file.Write(link, "new game")) << file.Reason();
    EXPECT_EQ(ReadWhole(path), "new game");
    struct stat info {};
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"game.otr", "link.otr"}));
}

// A save into symbolic links writes the file at their end, with its
// temporary file and the replace in that file's folder, and leaves every
// link a link; links that end nowhere are refused with a reason, and
// nothing is made anywhere.
TEST_F(GameFiles, LinksAreWrittenThroughToTheirFileOrRefused)
{
    ASSERT_EQ(mkdir((folder + "elsewhere").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((folder + "links").c_str(), 0755), 0);
    const std::string real = Write("elsewhere/game.otr", "old");
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // name in links/, what it names
        const char* refusal;                                     // null: written into real
    };
    const Case cases[] = {
        {"an absolute link", {{"a.otr", real}}, nullptr},
        {"a relative link", {{"a.otr", "../elsewhere/game.otr"}}, nullptr},
        {"a link to a link", {{"a.otr", "b.otr"}, {"b.otr", real}}, nullptr},
        {"a link to nothing", {{"a.otr", "../elsewhere/gone.otr"}}, LinkTarget::kToNothing},
        {"a link into no folder", {{"a.otr", "../gone/game.otr"}}, LinkTarget::kToNothing},
        {"a link through a file", {{"a.otr", "../elsewhere/game.otr/x"}}, LinkTarget::kToNothing},
        {"a link to itself", {{"a.otr", "a.otr"}}, LinkTarget::kLoop},
        {"two links round", {{"a.otr", "b.otr"}, {"b.otr", "a.otr"}}, LinkTarget::kLoop},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder + "links");
        ASSERT_EQ(mkdir((folder + "links").c_str(), 0755), 0);
        std::vector<std::string> linkNames;
        for (const auto& [name, named] : c.links) {
            ASSERT_EQ(symlink(named.c_str(), (folder + "links/" + name).c_str()), 0);
            linkNames.push_back(name);
        }
        std::ofstream(real, std::ios::binary | std::ios::trunc) << "old";
        GameFile file;
        const bool written = file.Write(folder + "links/a.otr", c.what);
        if (c.refusal) {
            EXPECT_FALSE(written) << c.what;
            EXPECT_EQ(file.Reason(), c.refusal) << c.what;
            EXPECT_EQ(ReadWhole(real), "old") << c.what;
        } else {
            EXPECT_TRUE(written) << c.what << ": " << file.Reason();
            EXPECT_EQ(ReadWhole(real), c.what) << c.what;
        }
        for (const std::string& name : linkNames) {
            struct stat info {};
            EXPECT_EQ(lstat((folder + "links/" + name).c_str(), &info), 0) << c.what;
            EXPECT_TRUE(S_ISLNK(info.st_mode)) << c.what << ": " << name;
        }
        EXPECT_EQ(Names(folder + "links"), linkNames) << c.what;
        EXPECT_EQ(Names(folder + "elsewhere"), std::vector<std::string>{"game.otr"}) << c.what;
    }
}

// A checked write replaces the file only while it is as the writer last
// left it (or gone), and a new file never takes the place of one there.
TEST_F(GameFiles, CheckedWritesLeaveAnotherWritersFileAlone)
{
    const std::string path = folder + "game.otr";
    GameFile mine;
    ASSERT_TRUE(mine.Write(path, "my first save")) << mine.Reason();
    EXPECT_EQ(FileStamp::Of(path), mine.Written());
    const FileStamp first = mine.Written();
    ASSERT_TRUE(mine.WriteIfUnchanged(path, "my second save", first)) << mine.Reason();
    const FileStamp second = mine.Written();

    // Another instance saves its own game: the first one's check sees it.
    ASSERT_TRUE(GameFile().Write(path, "the other game"));
    EXPECT_FALSE(mine.WriteIfUnchanged(path, "my third save", second));
    EXPECT_TRUE(mine.IsChanged());
    EXPECT_EQ(ReadWhole(path), "the other game");
    // Only its time changed, the bytes the same: changed all the same.
    ASSERT_TRUE(GameFile().Write(path, "my second save"));
    EXPECT_FALSE(mine.WriteIfUnchanged(path, "my third save", second));
    // Gone: nothing is lost by writing it again.
    ASSERT_EQ(unlink(path.c_str()), 0);
    EXPECT_TRUE(mine.WriteIfUnchanged(path, "my third save", second)) << mine.Reason();
    EXPECT_EQ(ReadWhole(path), "my third save");

    const std::string beside = folder + "game (2).otr";
    GameFile fresh;
    EXPECT_FALSE(fresh.WriteNew(path, "beside"));
    EXPECT_TRUE(fresh.IsNameTaken());
    EXPECT_EQ(ReadWhole(path), "my third save");
    EXPECT_TRUE(fresh.WriteNew(beside, "beside")) << fresh.Reason();
    EXPECT_EQ(ReadWhole(beside), "beside");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"game (2).otr", "game.otr"}));
}

// The look at the file and the replace are one step against another
// instance: a write waits while another holds the folder, and then sees
// what that one wrote meanwhile.
TEST_F(GameFiles, ACheckedWriteWaitsForAnotherInstancesReplace)
{
    const std::string path = Write("game.otr", "as loaded");
    const FileStamp loaded = *FileStamp::Of(path);
    const int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(held);  // the lock is the test's, not the child's
        GameFile file;
        if (file.WriteIfUnchanged(path, "the waiting save", loaded))
            _exit(0);
        _exit(file.IsChanged() ? 1 : 2);
    }
    // Still waiting while the folder is held (a child that has not even
    // started yet waits all the same).
    usleep(200 * 1000);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0);
    EXPECT_EQ(ReadWhole(path), "as loaded");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "the other instance's save";
    close(held);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadWhole(path), "the other instance's save");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"game.otr"});
}

// Where nothing can be written, nothing changes and the system says why.
TEST_F(GameFiles, AWriteThatCannotStartSaysWhy)
{
    const std::string path = Write("game.otr", "the old game");
    const std::string readOnly = folder + "locked/";
    ASSERT_EQ(mkdir(readOnly.c_str(), 0755), 0);
    const std::string locked = readOnly + "game.otr";
    std::ofstream(locked) << "the locked game";
    ASSERT_EQ(chmod(readOnly.c_str(), 0555), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);

    GameFile gone;
    EXPECT_FALSE(gone.Write(folder + "gone/game.otr", "text"));
    EXPECT_EQ(gone.Reason(), std::strerror(ENOENT));
    GameFile intoFolder;
    EXPECT_FALSE(intoFolder.Write(readOnly, "text"));
    EXPECT_EQ(intoFolder.Reason(), std::strerror(EISDIR));
    GameFile intoDevice;
    EXPECT_FALSE(intoDevice.Write(Fifo("pipe.otr"), "text"));
    // A read-only folder, written by a user who is not allowed to (the
    // superuser is, so the child takes another user's place).
    const int status = InChild([] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); },
                               [&] {
                                   GameFile file;
                                   if (file.Write(locked, "new"))
                                       return 0;
                                   return file.Reason() == std::strerror(EACCES) ? 1 : 2;
                               });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ReadWhole(locked), "the locked game");
    EXPECT_EQ(Names(readOnly), std::vector<std::string>{"game.otr"});
    EXPECT_EQ(ReadWhole(path), "the old game");
    ASSERT_EQ(chmod(readOnly.c_str(), 0755), 0);
}

// What a save killed between naming its temporary file and the rename
// leaves behind goes with the next save, however recent; a temporary file
// that a running save holds, and nothing else, stays.
TEST_F(GameFiles, TheNextSaveRemovesAKilledSavesLeftoverOnly)
{
    const std::string path = Write("game.otr", "old");
    const std::string leftover = Write(".game.otr.ostrel-Ab3xYz", "a complete game");
    const std::string recent = Write(".game.otr.ostrel-R4t5Y6", "killed a second ago");
    const std::string running = Write(".game.otr.ostrel-Q1w2E3", "a save running now");
    const std::string players = Write("game.otr.backup", "the player's own copy");
    const std::string otherGame = Write(".other.otr.ostrel-Ab3xYz", "another game's leftover");
    const timespec hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    const timespec secondAgo[2] = {{time(nullptr) - 1, 0}, {time(nullptr) - 1, 0}};
    for (const std::string& old : {leftover, players, otherGame, running})
        ASSERT_EQ(utimensat(AT_FDCWD, old.c_str(), hourAgo, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, recent.c_str(), secondAgo, 0), 0);
    // The lock a save in another instance holds on its temporary file.
    const int held = open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    GameFile file;
    ASSERT_TRUE(file.Write(path, "new")) << file.Reason();
    EXPECT_EQ(ReadWhole(path), "new");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{".game.otr.ostrel-Q1w2E3", ".other.otr.ostrel-Ab3xYz",
                                                       "game.otr", "game.otr.backup"}));
    close(held);

    // Once that instance is gone, its lock is too.
    ASSERT_TRUE(file.Write(path, "newer")) << file.Reason();
    EXPECT_EQ(Names(folder), (std::vector<std::string>{".other.otr.ostrel-Ab3xYz", "game.otr", "game.otr.backup"}));
}
