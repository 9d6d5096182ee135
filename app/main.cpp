// ostrel: the game. Starts the application on the command line's game file,
// if one is named, and runs it until its window closes.
#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/CPuzzleApp.h"
#include "app/StartupTrace.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

void PrintUsage(std::FILE* out)
{
    std::fprintf(out,
                 "usage: ostrel [FILE.otr]\n"
                 "Plays Ostrel, the 3D tiling puzzle. With FILE, opens that saved game;\n"
                 "otherwise resumes the game file used last, or the level started last.\n"
                 "\n"
                 "  -h, --help     show this help and exit\n"
                 "  -v, --version  show the version and exit\n"
                 "\n"
                 "Qt's own options (-platform, -display, -style ...) are understood too.\n");
}

}  // namespace

int main(int argc, char** argv)
{
    ostrel::StartupTrace::Program().Mark("main");
    // Help and version need no display, so they are answered before the GUI starts.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintUsage(stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("ostrel %s\n", OSTREL_VERSION);
            return 0;
        }
    }

    // A write beyond the file-size limit fails (EFBIG) and is reported as any
    // failed save is, instead of ending the program with the game unsaved.
    std::signal(SIGXFSZ, SIG_IGN);

    // The New Game preview shares the main view's display lists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrel"));
    QApplication::setOrganizationName(QStringLiteral("Lumetra"));
    QApplication::setApplicationVersion(QStringLiteral(OSTREL_VERSION));
    ostrel::StartupTrace::Program().Mark("application");

    // What is left once Qt has taken its own options.
    QStringList files;
    bool optionsEnded = false;
    const QStringList arguments = QApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            std::fprintf(stderr, "ostrel: unknown option %s\n", qPrintable(argument));
            PrintUsage(stderr);
            return 2;
        } else {
            files.append(argument);
        }
    }
    if (files.size() > 1) {
        std::fprintf(stderr, "ostrel: name one game file at most\n");
        PrintUsage(stderr);
        return 2;
    }

    int status = 0;
    {
        ostrel::CPuzzleApp app;
        QString problem;
        if (!app.InitInstance(files.value(0), &problem))
            return 1;
        if (!problem.isEmpty())
            std::fprintf(stderr, "ostrel: %s: %s\n", qPrintable(files.value(0)), qPrintable(problem));
        // A run ended from outside while a start-up message was shown has
        // already saved what it had.
        if (!app.IsClosingWithoutAsking())
            status = application.exec();
        app.ExitInstance();
    }
#if defined(__SANITIZE_ADDRESS__)
    // Sanitizer builds look for leaks here, with the game gone and the window
    // system and OpenGL libraries still loaded: what those libraries let go
    // of while the application object shuts them down is theirs.
    __lsan_do_leak_check();
#endif
    return status;
}
