// LinkTarget: the file a write into a path replaces. A symbolic link is
// followed, link by link, to the file it names, so that a save into a link
// writes that file and leaves the link a link; a link that names nothing, or
// links that lead round in a loop, have no file to replace.
#pragma once

#include <string>

namespace ostrel {

class LinkTarget {
public:
    // The reasons given for a link without a file behind it.
    static constexpr const char* kToNothing = "a symbolic link to nothing";
    static constexpr const char* kLoop = "a loop of symbolic links";

    // The path a write into path replaces: path itself when it is no link
    // (or not there at all), else the file at the end of its links. False,
    // with kToNothing or kLoop in reason, when the links end nowhere.
    static bool Resolve(const std::string& path, std::string& target, std::string& reason);
};

}  // namespace ostrel
