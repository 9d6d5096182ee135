/*
 * Passes each URL to QDesktopServices and reports whether it could be opened.
 */
#include "ui/DesktopLinkOpener.h"

#include <QDesktopServices>

namespace ostrel {

bool DesktopLinkOpener::Open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

}  // namespace ostrel
