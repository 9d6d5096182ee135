// LinkOpener: what opens a link's target for the program (the desktop's
// browser or file handler). Tests put a recorder in its place.
#pragma once

#include <QUrl>

namespace ostrel {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands the address over as data; true when the desktop accepted it.
    virtual bool Open(const QUrl& url) = 0;
};

}  // namespace ostrel
