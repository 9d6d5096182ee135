// WorkingFolder: a private folder that one run of the program works in,
// made beside the file it works for, held by a lock for as long as the run
// lives and removed when it ends. A folder that a killed run could not remove
// is found by its name and removed by the next start that makes one there.
#pragma once

#include <QString>

namespace ostrel {

class WorkingFolder {
public:
    // Makes a folder named prefix followed by six random characters inside
    // folder (which must exist), first removing the ones a run that has
    // ended left there. Path() is empty, and Error() says why, when none
    // can be made.
    WorkingFolder(const QString& folder, const QString& prefix);
    // Removes the folder and everything in it.
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const QString& Path() const { return path; }
    const QString& Error() const { return error; }

    // Removes every folder in folder whose name starts with prefix, that
    // belongs to this user and that no running program holds; their count.
    static int RemoveLeftovers(const QString& folder, const QString& prefix);

private:
    QString path;
    QString error;
    int lockFd = -1;
};

}  // namespace ostrel
