// GameFile: the one way a game file comes off the disk, for the game, its
// recent-file list, its command line and ostrel-cli alike, and the one way a
// game goes onto it. Only a regular file of at most kMaxSize bytes is read;
// opening never waits for a writer (a FIFO) and reading never runs on for
// ever (a device). A write replaces the file only once every byte is on the
// disk, and never comes between another instance's check and replace.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "document/FileStamp.h"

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
    // The reason WriteIfUnchanged gives for a file that is not as expected.
    static constexpr const char* kChanged = "changed by another program";

    // Reads path whole into Bytes(). False, with the reason in Reason(), when
    // it cannot be opened or read (the system's reason), when it is a folder
    // (likewise), or when it is no regular file or too large (kNotAGame).
    bool Read(const std::string& path);
    // Read, then also checks that the text holds a game the program plays:
    // a complete tag and a board of an admitted size and a usable height
    // (kNotAGame otherwise).
    // The text is parsed onto a scratch board only.
    bool ReadGame(const std::string& path);

    // Replaces the file at path (or, through symbolic links, the file they
    // name: LinkTarget's rule, which refuses a link to nothing or a loop)
    // with text, whole or not at all: the text goes into a temporary file in
    // that file's folder, every write, the sync to the disk and the closing
    // checked, and only then is it renamed over it. On any failure the old
    // file stays exactly as it was, no temporary file is left, and the
    // system's reason is in Reason(). Keeps an existing file's mode.
    // The temporary file is named .NAME.ostrel-XXXXXX; such files made
    // before a save of NAME started, left by a save that was killed before
    // its rename, are removed by that save, unless a save running in
    // another instance is still writing them.
    // The replace happens under a lock on the folder that every write of the
    // program takes, so that the checks below and the replace are one step
    // against other instances.
    bool Write(const std::string& path, std::string_view text);
    // Write, but only while the file is as expected says or gone; refused
    // with kChanged, the file untouched, when it has changed since.
    bool WriteIfUnchanged(const std::string& path, std::string_view text, const FileStamp& expected);
    // Write, but only where no file is yet; refused with the system's reason
    // for an existing name otherwise.
    bool WriteNew(const std::string& path, std::string_view text);
    // The file as the last successful write left it, for a later
    // WriteIfUnchanged; taken before any other instance could change it.
    const FileStamp& Written() const { return written; }
    // Whether the last write was refused because the file had changed.
    bool IsChanged() const { return reason == kChanged; }
    // Whether the last write was refused because the name was taken.
    bool IsNameTaken() const;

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
    enum class Condition { Always, IfUnchanged, New };
    bool WriteChecked(const std::string& path, std::string_view text, Condition condition, const FileStamp* expected);
    bool Refuse(const std::string& why);

    std::string bytes;
    std::string reason;
    std::string notAGameBecause;  // what ReadGame found wrong with a board
    FileStamp written;
};

}  // namespace ostrel
