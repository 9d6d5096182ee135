// GameFile: the one way a game file comes off the disk, for the game, its
// recent-file list, its command line and ostrel-cli alike, and the one way a
// game goes onto it. Only a regular file of at most kMaxSize bytes is read;
// opening never waits for a writer (a FIFO) and reading never runs on for
// ever (a device). A write replaces the file only once every byte is on the
// disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

class GameFile {
public:
    // A saved game is a few kilobytes; anything larger than this is not one.
    static constexpr std::size_t kMaxSize = 16 * 1024 * 1024;
    // The reason given for a file that is there but holds no game: no regular
    // file, too large, or a text without a board the program plays.
    static constexpr const char* kNotAGame = "not an Ostrel game";
    // The reason given for a write onto something other than a regular file
    // (a device, a FIFO, a socket, or a link to one).
    static constexpr const char* kNotRegular = "not a regular file";

    // Reads path whole into Bytes(). False, with the reason in Reason(), when
    // it cannot be opened or read (the system's reason), when it is a folder
    // (likewise), or when it is no regular file or too large (kNotAGame).
    bool Read(const std::string& path);
    // Read, then also checks that the text holds a game the program plays:
    // a complete tag and a board of an admitted size and a usable height
    // (kNotAGame otherwise).
    // The text is parsed onto a scratch board only.
    bool ReadGame(const std::string& path);

    // Replaces the file at path (or, through a symbolic link, the file it
    // names) with text, whole or not at all: the text goes into a temporary
    // file in the same folder, every write, the sync to the disk and the
    // closing checked, and only then is it renamed over path. On any failure
    // the old file stays exactly as it was, no temporary file is left, and
    // the system's reason is in Reason(). Keeps an existing file's mode.
    // The temporary file is named .NAME.ostrel-XXXXXX; such files made
    // before a save of NAME started, left by a save that was killed before
    // its rename, are removed by that save, unless a save running in
    // another instance is still writing them.
    bool Write(const std::string& path, std::string_view text);

    // Whether path holds a game the program plays (ReadGame); when not, why
    // in reason, as ReasonText gives it.
    static bool HoldsGame(const std::string& path, std::string* reason = nullptr);

    const std::string& Bytes() const { return bytes; }
    // Why the last read failed, as a sentence for the player: "Not an Ostrel
    // game." for a file that holds no game (with what is wrong with its
    // board, when it has one: "Not an Ostrel game: HEIGHT 0 is not ..."),
    // else the system's reason with a capital and a full stop. In the
    // system's encoding.
    std::string ReasonText() const;
    const std::string& Reason() const { return reason; }
    // Whether the refusal was that the file holds no game (rather than a
    // system error such as a missing file).
    bool IsNotAGame() const { return reason == kNotAGame; }

private:
    bool Refuse(const std::string& why);

    std::string bytes;
    std::string reason;
    std::string notAGameBecause;  // what ReadGame found wrong with a board
};

}  // namespace ostrel
