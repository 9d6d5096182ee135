// DesktopLinkOpener: opens links with the desktop's own handler for them.
#pragma once

#include "ui/LinkOpener.h"

namespace ostrel {

class DesktopLinkOpener : public LinkOpener {
public:
    // The address goes to the desktop as a URL, never into a command line, so
    // no character in it can start anything but the handler for its scheme.
    bool Open(const QUrl& url) override;
};

}  // namespace ostrel
