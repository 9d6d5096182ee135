// A game file's stamp tells a file another program changed from one left as
// it was, whatever the change: its bytes, its length, or only its time.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "document/FileStamp.h"

using namespace ostrel;

namespace {

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void SetTime(const std::string& path, long seconds)
{
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

}  // namespace

TEST(FileStamp, NoticesEveryKindOfChangeAndNoneWithout)
{
    const std::string path = ::testing::TempDir() + "stamp-" + std::to_string(::getpid()) + ".otr";
    const struct {
        const char* what;
        std::string text;  // written over the first, then the time is set
        long seconds;
        bool same;
    } cases[] = {
        {"left alone", "<BOARD/>", 1'000'000, true},
        {"other bytes, same length and time", "<BOARD!>", 1'000'000, false},
        {"longer", "<BOARD/> ", 1'000'000, false},
        {"only touched", "<BOARD/>", 2'000'000, false},
    };
    for (const auto& c : cases) {
        Write(path, "<BOARD/>");
        SetTime(path, 1'000'000);
        const auto before = FileStamp::Of(path);
        ASSERT_TRUE(before.has_value()) << c.what;
        Write(path, c.text);
        SetTime(path, c.seconds);
        const auto after = FileStamp::Of(path);
        ASSERT_TRUE(after.has_value()) << c.what;
        EXPECT_EQ(*after == *before, c.same) << c.what;
    }
    ::unlink(path.c_str());
    EXPECT_FALSE(FileStamp::Of(path).has_value()) << "a file gone has no stamp";
    EXPECT_FALSE(FileStamp::Of(::testing::TempDir()).has_value()) << "nor has a folder";
}
