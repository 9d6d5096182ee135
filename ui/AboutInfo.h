// What the About box says about the program: its version line, the maker's
// rights notice and home page. Kept together so they change in one place;
// the About box translates the first two.
#pragma once

#include <QtGlobal>

namespace ostrel::about {

// Shown as it is: no character of it marks a keyboard shortcut.
inline constexpr const char* kVersionText = QT_TRANSLATE_NOOP("CAboutDlg", "Ostrel Version 1.2");
// Two lines of the About box: keep it that short.
inline constexpr const char* kRightsNotice = QT_TRANSLATE_NOOP(
    "CAboutDlg", "Copyright (C) 2001-2026 Lumetra. GNU GPL version 3 or later.");
// Written as host and path, as the link shows it; the link adds the scheme.
inline constexpr const char* kHomePage = "github.com/lumetra/ostrel";

}  // namespace ostrel::about
