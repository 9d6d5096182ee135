// DesktopIdentity: how the desktop knows the program: the id of its desktop
// entry, which Wayland desktops match windows by, and its icon.
#pragma once

#include <QIcon>
#include <QString>

namespace ostrel {

// The desktop entry's file name without ".desktop" (desktop/), also the
// name of the program's icon in the icon theme.
QString DesktopFileName();

// The program's icon in all the sizes the desktop entry's icon comes in,
// built into the program so that it needs no installed theme.
QIcon AppIcon();

}  // namespace ostrel
