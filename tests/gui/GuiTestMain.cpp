// Runs the GUI tests in a real X server with the game's own application
// settings, and a home folder of their own so that the developer's settings
// and files are never touched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <string>

#include "app/CTranslations.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv)
{
    char folder[] = "/tmp/ostrel-gui-XXXXXX";
    if (!mkdtemp(folder))
        return 2;
    const std::string home = folder;
    for (const char* sub : {"/.config", "/.local/share", "/.cache", "/runtime"})
        QDir().mkpath(QString::fromStdString(home + sub));
    QFile::setPermissions(QString::fromStdString(home + "/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrel"));
    QApplication::setOrganizationName(QStringLiteral("Lumetra"));
    // The player's language, as the program takes it.
    ostrel::CTranslations translations;
    translations.Install();

    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    QDir(QString::fromStdString(home)).removeRecursively();
#if defined(__SANITIZE_ADDRESS__)
    // Look for leaks now, while every library the tests used is still
    // loaded: what the window system and OpenGL libraries let go of while
    // the application object shuts them down is theirs, and the check that
    // would otherwise run at exit no longer runs.
    __lsan_do_leak_check();
#endif
    return status;
}
