// One run of the game inside the test process: the application started as
// the program starts it, the real main window and view, and input sent
// through the window system's path (QTest on the window), so that mouse
// grabs, focus and shortcuts behave as for a player.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <ostream>

#include "ScriptedPrompter.h"
#include "app/CKorvanView.h"
#include "app/CMainFrame.h"
#include "app/CPuzzleApp.h"
#include "model/Board.h"
#include "model/Piece.h"
#include "model/Tria.h"

// Failed comparisons of texts print the text, not its bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace ostrel::test {

// Processes events until done() holds or timeoutMs passes; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 15000);

// The settings and files of the test process's temporary home.
void ClearSettings();
QString SettingsFile();
int StoredInt(const QString& key, int fallback = -12345);
void StoreInt(const QString& key, int value);
void StoreString(const QString& key, const QString& value);
QString StoredString(const QString& key);
// A fresh, empty folder under the temporary home.
QString FreshFolder(const QString& name);
QString ReadFileText(const QString& path);
void WriteFileText(const QString& path, const QByteArray& bytes);
// The document of a built-in level, as the program carries it.
QByteArray LevelText(int id);

class GameRun {
public:
    GameRun();
    ~GameRun();

    // Starts the application as main() does, then waits for the first
    // puzzle to have turned into view.
    void Start(const QString& commandLineFile = {});
    // Waits until no turn or load animation runs and the board faces the viewer.
    bool WaitSettled(int timeoutMs = 15000);
    // Closes the main window with the Exit shortcut and ends the application.
    void Quit();

    CPuzzleApp& App() { return *app; }
    CMainFrame& Frame() { return *frame; }
    CKorvanView& View() { return *frame->GetView(); }
    Board& TheBoard() { return *View().GetBoard(); }

    // Input at a point of the view, in the view's own pixels.
    void Press(QPointF at);
    void MoveTo(QPointF at);
    void Release(QPointF at);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Runs a menu command as a player would choose it.
    void Command(int id);

    // Where a point of the board plane shows in the view.
    QPointF Screen(float x, float y) { return View().BoardToClient(x, y); }
    // Where a part of a piece shows in the view now.
    QPointF PartOnScreen(const Piece& piece, const Tria& part);
    // A point on a flip handle's arrow (kind 0: left-right, 1: top-bottom).
    QPointF HandleOnScreen(int kind);

    // Presses on piece number, trying its parts in turn until the press makes
    // it current; returns the point pressed, the button held. Fails the test
    // when no part of it can be picked.
    QPointF GrabPiece(int number);
    // Turns the current piece over with an arrow key and waits for the turn to end.
    void TurnOver(int key);
    // Drags piece number onto its home (turning it face up first) and lets go.
    void PutPieceHome(int number);

    ScriptedPrompter prompter;
    QString commandLineProblem;

private:
    QPoint InWindow(QPointF at);

    std::unique_ptr<CPuzzleApp> app;
    CMainFrame* frame = nullptr;
};

}  // namespace ostrel::test
