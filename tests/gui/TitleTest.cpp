// The window title names what is on the board, and the status bar says when
// it is solved.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "GameRun.h"
#include "app/PuzzleNames.h"
#include "app/Resource.h"

namespace ostrel::test {

namespace {

// Each test begins with the stored settings cleared and a fresh run started, so nothing saved by
// an earlier test decides what the board first shows.
class Title : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    // Both helpers read the frame again on every call, so each check sees the title or status text
    // of that moment.
    QString WindowTitle() { return run.Frame().windowTitle(); }
    QString Message() { return run.Frame().GetStatusBar().currentMessage(); }

    GameRun run;
};

}  // namespace

// The ids follow four levels to a band: 137 gives Novice 1, 141 gives Challenge 1 and 145 gives
// Cryptic 1, so 139 is 137 + 2, which is Novice 3.
TEST(PuzzleNames, LevelsAreNamedByBandAndNumberAsNewGameShowsThem)
{
    const struct {
        int id;
        const char* name;
    } cases[] = {{137, "Novice 1"},
                 {139, "Novice 3"},
                 {140, "Novice 4"},
                 {141, "Challenge 1"},
                 {144, "Challenge 4"},
                 {145, "Cryptic 1"},
                 {148, "Cryptic 4"},
                 // Past the last level the last level is what loads.
                 {149, "Cryptic 4"}};
    for (const auto& c : cases)
        EXPECT_EQ(PuzzleNames::LevelName(c.id), QString::fromUtf8(c.name)) << c.id;
    EXPECT_EQ(PuzzleNames::Title(PuzzleOnBoard::Level(139)), QStringLiteral("Novice 3 — Ostrel"));
    // The first two numbers in the braces become the 10×12 size and the third the piece count; no
    // grade is given here, so none shows.
    EXPECT_EQ(PuzzleNames::Title(PuzzleOnBoard::Random({10, 12, 19}, 4711)),
              QStringLiteral("Random 10×12, 19 pieces, seed 4711 — Ostrel"));
    // The grade asked for, else the puzzle's own; a daily puzzle by its date.
    EXPECT_EQ(PuzzleNames::Title(PuzzleOnBoard::Random({10, 12, 19}, 4711, 3)),
              QStringLiteral("Random 10×12, 19 pieces, Expert, seed 4711 — Ostrel"));
    EXPECT_EQ(PuzzleNames::Title(PuzzleOnBoard::Random({6, 8, 10, 1, true}, 5, 1)),
              QStringLiteral("Random 6×8, 10 pieces, Medium, seed 5 — Ostrel"));
    EXPECT_EQ(PuzzleNames::Title(PuzzleOnBoard::Daily(20802, 0)),
              QStringLiteral("Daily puzzle 2026-12-15, Easy — Ostrel"));
    // Only the file name is kept; the folders of the path are dropped.
    EXPECT_EQ(PuzzleNames::Title(PuzzleOnBoard::File("/tmp/x/game one.otr")), QStringLiteral("game one.otr — Ostrel"));
    EXPECT_EQ(PuzzleNames::Title(PuzzleOnBoard()), QStringLiteral("Ostrel"));
}

TEST_F(Title, SolvingALevelSaysSoBeforeTheNextLevelTurnsIn)
{
    EXPECT_EQ(WindowTitle(), QStringLiteral("Novice 1 — Ostrel"));
    // Pieces are put home from 5 down to 1, so only the last placement completes the board and no
    // earlier message may speak of a solve.
    for (int number = 5; number >= 1; --number) {
        run.PutPieceHome(number);
        if (number > 1) {
            EXPECT_FALSE(Message().contains(QLatin1String("solved"))) << Message().toStdString();
        }
    }
    // Said at the release that solved it, while the solved board turns away.
    EXPECT_TRUE(Message().startsWith(QStringLiteral("Novice 1 solved in "))) << Message().toStdString();
    // The running level-load timer shows the next level is queued; until it fires, the title still
    // names the solved one.
    EXPECT_TRUE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL));
    EXPECT_EQ(WindowTitle(), QStringLiteral("Novice 1 — Ostrel"));
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(WindowTitle(), QStringLiteral("Novice 2 — Ostrel"));
    // 138 follows 137, which is why the title now reads Novice 2.
    EXPECT_EQ(run.App().GetCurrentLevel(), 138);
    run.prompter.answers = {false};
    run.Quit();
}

TEST_F(Title, ASavedOrOpenedGameIsNamedByItsFile)
{
    const QString folder = FreshFolder(QStringLiteral("titles"));
    const QString saved = QDir(folder).filePath(QStringLiteral("my game.otr"));
    // The queued path answers the save dialog that Ctrl+Shift+S opens.
    run.prompter.saveChoices = {saved};
    run.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(WindowTitle(), QStringLiteral("my game.otr — Ostrel"));

    const QString other = QDir(folder).filePath(QStringLiteral("other.otr"));
    // Level 141's text is written to a second file so that opening it gives a different name to
    // check the title against.
    WriteFileText(other, LevelText(141));
    run.prompter.openChoices = {other};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    // The title follows the board: it changes when the file turns in.
    EXPECT_EQ(WindowTitle(), QStringLiteral("my game.otr — Ostrel"));
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(WindowTitle(), QStringLiteral("other.otr — Ostrel"));
    run.Quit();
}

}  // namespace ostrel::test
