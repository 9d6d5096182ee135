#include "app/DesktopIdentity.h"

// The icon images are Qt resources in this static library, so their
// initialiser is pulled in by name.
static void InitIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace ostrel {

QString DesktopFileName()
{
    return QStringLiteral("io.github.lumetra.Ostrel");
}

QIcon AppIcon()
{
    InitIconResources();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/ostrel/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace ostrel
