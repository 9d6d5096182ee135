// The clock in the status bar, the records of times and solves, Help >
// Records, and the New Game buttons' tips.
#include <gtest/gtest.h>

#include <climits>

#include <QHeaderView>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <chrono>

#include "GameRun.h"
#include "ModalDialog.h"
#include "app/CGameSession.h"
#include "app/CNewGameDlg.h"
#include "app/CRecordsDlg.h"
#include "app/Resource.h"
#include "platform/Profile.h"
#include "platform/Records.h"

namespace ostrel::test {

namespace {

using ms = std::chrono::milliseconds;

// Sets the profile's registry key and hands back the same profile, so a Records can be built on it
// in one expression. The tests rely on it reading the settings that StoreString and StoreInt
// wrote.
Profile& OpenProfile(Profile& profile)
{
    profile.SetRegistryKey(QStringLiteral("Lumetra"), QStringLiteral("Ostrel"));
    return profile;
}

// A run whose session reads a clock the test moves by hand.
class Timed : public testing::Test {
protected:
    // Only clears the settings. Start() is a separate step so that a test can store records first,
    // before the run reads them.
    void SetUp() override { ClearSettings(); }

    // Must run after run.Start(), because the session belongs to the frame that Start creates.
    // From then on the session's time moves only when the test adds to now.
    void Start()
    {
        run.Start();
        Session().SetTimeSource([this] { return now; });
    }

    CGameSession& Session() { return run.Frame().GetSession(); }
    // The status-bar pane where the session shows the running clock.
    QString Pane() { return Session().ClockPane()->text(); }
    QString Message() { return run.Frame().GetStatusBar().currentMessage(); }
    // Polls for up to 5 s, because the clock starts and stops from events such as activation and
    // spinning, not at once when they are asked for.
    bool WaitRunning(bool running)
    {
        return WaitUntil([&] { return Session().Clock().IsRunning() == running; }, 5000);
    }
    // Level 137 is Novice 1, with 5 pieces. Putting each one home solves it, and the last piece
    // put completes the solve.
    void SolveLevel137()
    {
        for (int number = 5; number >= 1; --number)
            run.PutPieceHome(number);
    }

    // The starting value is arbitrary; only the milliseconds added after Start count. The loop in
    // SolvingALevel... keeps the now left by its earlier case, which works because each Start
    // times from the value it finds.
    ms now{1'000'000};
    GameRun run;
};

}  // namespace

// Times under an hour print as m:ss, and from 3600 s on as h:mm:ss. For example 3723 s is 1 h, 2
// min, 3 s, giving "1:02:03". A negative time prints as "0:00".
TEST(Records, TimesAreShownInMinutesAndSecondsAndHours)
{
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:00"},       {9, "0:09"},       {151, "2:31"}, {3599, "59:59"},
                 {3600, "1:00:00"}, {3723, "1:02:03"}, {-5, "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(Records::FormatTime(c.seconds), QLatin1String(c.text)) << c.seconds;
}

// A hand-edited settings file: only records of kinds the game can make,
// with numbers a game can give, are read; the rest reads as no record.
TEST(Records, JunkRecordsReadAsNone)
{
    // Starts from empty settings, so only the cases below are in the store.
    ClearSettings();
    struct Case {
        const char* key;
        const char* best;
        const char* solved;
        bool kept;
    } cases[] = {
        {"level140", "95", "2", true},
        {"level141", "2147483647", "1", false},  // 596523:14:07
        {"level142", "3599999", "1", true},      // 999:59:59
        {"level143", "3600000", "1", false},
        {"level144", "-1", "3", false},
        {"level145", "60", "-2147483648", false},
        {"level146", "60", "10000000", false},
        {"level147", "60", "9999999", true},
        {"random6x6_12", "300", "2", true},
        {"random999x999_5", "12", "1", false},  // no such size
        {"random6x6_99", "12", "1", false},     // more pieces than that size takes
        {"random6x6_4", "12", "1", false},      // fewer
        {"random6x5_10", "12", "1", false},
        {"random10x12_44", "12", "1", true},
    };
    // Writes each case as raw strings, the way a hand edit would, so bounds and number parsing are
    // left to Records.
    for (const Case& c : cases) {
        StoreString(QStringLiteral("records/%1_best").arg(QLatin1String(c.key)), QLatin1String(c.best));
        StoreString(QStringLiteral("records/%1_solved").arg(QLatin1String(c.key)), QLatin1String(c.solved));
    }
    Profile profile;
    Records records(OpenProfile(profile));
    for (const Case& c : cases) {
        const Records::Entry entry = records.Get(QLatin1String(c.key));
        // A kept case must read back exactly the stored numbers. Any other case reads {-1, 0}, the
        // entry of a key never solved. The bounds shown: a best of 3599999 (999:59:59) is read but
        // 3600000 is not; a solved count of 9999999 is read but 10000000 is not; negatives are not
        // read. A random key needs a listed size and a piece count that size allows.
        const Records::Entry expected = c.kept
                                            ? Records::Entry{QByteArray(c.best).toInt(), QByteArray(c.solved).toInt()}
                                            : Records::Entry{-1, 0};
        EXPECT_EQ(entry, expected) << c.key;
    }
    // Only the two random keys that passed are listed, the 6×6 board before the 10×12 one.
    const std::vector<Records::RandomKind> kinds = records.RandomKinds();
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(std::make_tuple(kinds[0].rows, kinds[0].cols, kinds[0].pieces), std::make_tuple(6, 6, 12));
    EXPECT_EQ(std::make_tuple(kinds[1].rows, kinds[1].cols, kinds[1].pieces), std::make_tuple(10, 12, 44));

    // A record at its limits stays there rather than running past them.
    EXPECT_EQ(records.Add(QStringLiteral("level147"), INT_MAX), (Records::Entry{60, 9999999}));
    EXPECT_EQ(records.Get(QStringLiteral("level147")), (Records::Entry{60, 9999999}));
    // Add returns the entry as it was before the solve. On an empty key the time is capped at
    // kMaxSeconds, so the record keeps a best time it can read again.
    EXPECT_EQ(records.Add(QStringLiteral("level148"), INT_MAX), (Records::Entry{-1, 0}));
    EXPECT_EQ(records.Get(QStringLiteral("level148")), (Records::Entry{Records::kMaxSeconds, 1}));
    ClearSettings();
}

TEST(Records, KeepTheBestTimeAndCountEverySolve)
{
    ClearSettings();
    Profile profile;
    Records records(OpenProfile(profile));
    const QString key = Records::LevelKey(139);
    EXPECT_EQ(records.Get(key), (Records::Entry{-1, 0}));
    // Traced: the first Add sees nothing, {-1, 0}. 118 then sees {151, 1} and becomes the best.
    // 200 sees {118, 2} and is not better, so Get gives {118, 3}.
    EXPECT_EQ(records.Add(key, 151), (Records::Entry{-1, 0}));
    EXPECT_EQ(records.Add(key, 118), (Records::Entry{151, 1}));
    EXPECT_EQ(records.Add(key, 200), (Records::Entry{118, 2}));
    EXPECT_EQ(records.Get(key), (Records::Entry{118, 3}));
    // Written out at once, under the level's name.
    EXPECT_EQ(StoredInt(QStringLiteral("records/level139_best")), 118);
    // The store already holds the counts with no separate save, so another Records reading the
    // same settings would see them.
    EXPECT_EQ(StoredInt(QStringLiteral("records/level139_solved")), 3);

    // Random kinds are listed smallest board first, then by pieces; values
    // that are not records are passed over.
    records.Add(Records::RandomKey(10, 12, 19), 300);
    // 6×4 is 24 cells against 120 for 10×12, so it sorts first even though it was added later. Its
    // two piece counts then sort as 6 before 8.
    records.Add(Records::RandomKey(6, 4, 8), 40);
    records.Add(Records::RandomKey(6, 4, 6), 30);
    // Neither value makes a record: "junk" names no size, and "many" is not a number. So only the
    // three added kinds are listed.
    StoreInt(QStringLiteral("records/randomjunk_solved"), 4);
    StoreString(QStringLiteral("records/random6x8_10_solved"), QStringLiteral("many"));
    // A fresh Profile and Records read back from the store, which shows the Adds were written out,
    // not only held in memory.
    Profile reread;
    const std::vector<Records::RandomKind> kinds = Records(OpenProfile(reread)).RandomKinds();
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(std::make_tuple(kinds[0].rows, kinds[0].cols, kinds[0].pieces), std::make_tuple(6, 4, 6));
    EXPECT_EQ(std::make_tuple(kinds[1].rows, kinds[1].cols, kinds[1].pieces), std::make_tuple(6, 4, 8));
    EXPECT_EQ(std::make_tuple(kinds[2].rows, kinds[2].cols, kinds[2].pieces), std::make_tuple(10, 12, 19));

    records.Clear();
    EXPECT_EQ(records.Get(key), (Records::Entry{-1, 0}));
    EXPECT_TRUE(records.RandomKinds().empty());
    // Clear removes the stored keys too, not just what this Records object holds.
    EXPECT_EQ(StoredInt(QStringLiteral("records/level139_solved")), -12345);
    ClearSettings();
}

// Random puzzles are kept per kind and grade asked for, any grade under the
// key it always had; daily puzzles per day, with the days solved in a row.
TEST(Records, RandomGradesApartAndDailyDaysInARow)
{
    ClearSettings();
    Profile profile;
    Records records(OpenProfile(profile));
    const struct {
        int grade;
        const char* key;
    } keys[] = {{-1, "random6x8_10"}, {0, "random6x8_10_easy"}, {3, "random6x8_10_expert"}, {7, "random6x8_10"}};
    // A grade of -1, or one outside the grades (7 here), gives the plain key. That keeps "any
    // grade" under the key it used before grades existed.
    for (const auto& k : keys)
        EXPECT_EQ(Records::RandomKey(6, 8, 10, k.grade), QLatin1String(k.key)) << k.grade;
    records.Add(Records::RandomKey(6, 8, 10, 2), 90);
    records.Add(Records::RandomKey(6, 8, 10), 60);
    records.Add(Records::RandomKey(6, 8, 10, 0), 30);
    // "tricky" is not a grade name, so this key is not listed. The kinds come out as any grade
    // (-1) first, then in grade order: 0, then 2.
    StoreInt(QStringLiteral("records/random6x8_10_tricky_solved"), 2);
    const std::vector<Records::RandomKind> kinds = records.RandomKinds();
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0].grade, -1);
    EXPECT_EQ(kinds[1].grade, 0);
    EXPECT_EQ(kinds[2].grade, 2);
    EXPECT_EQ(records.Get(Records::RandomKey(6, 8, 10, 2)).bestSeconds, 90);

    const struct {
        std::vector<std::int64_t> solved;
        std::int64_t today;
        int streak;
    } streaks[] = {
        {{}, 100, 0},
        {{100}, 100, 1},
        {{98, 99}, 100, 2},       // today not yet solved: yesterday's run stands
        {{97, 99, 100}, 100, 2},  // a day missed breaks it
        {{95, 96, 97}, 100, 0},   // nothing yesterday or today
        {{96, 97, 98, 99, 100}, 100, 5},
    };
    // Clear between cases keeps one case's days from counting in the next. For example {98, 99}
    // with today 100 gives 2, because an unsolved today still lets yesterday's run stand. {97, 99,
    // 100} gives 2, because 98 is missing.
    for (const auto& c : streaks) {
        records.Clear();
        for (std::int64_t day : c.solved)
            records.Add(Records::DailyKey(day), 60);
        EXPECT_EQ(records.DailyStreak(c.today), c.streak) << c.solved.size() << " days";
        // The solved days come back ascending, as the cases list them.
        EXPECT_EQ(records.DailyDaysSolved(), c.solved);
    }
    // A day key that is not a number is not counted, so the 5 days left by the last case stay at
    // 5.
    StoreInt(QStringLiteral("records/dayx_solved"), 3);
    EXPECT_EQ(records.DailyDaysSolved().size(), 5u);
    ClearSettings();
}

TEST_F(Timed, TheClockRunsOnlyWhileThePlayerCanPlay)
{
    Start();
    EXPECT_EQ(Pane(), QLatin1String("0:00"));
    ASSERT_TRUE(WaitRunning(true));
    // 65.4 s shows as 1:05; the pane drops the fraction.
    now += ms(65'400);
    EXPECT_TRUE(WaitUntil([&] { return Pane() == QLatin1String("1:05"); }, 3000)) << Pane().toStdString();

    // While the board turns, time passes without counting.
    run.Command(ID_VIEW_SPIN);
    ASSERT_TRUE(WaitRunning(false));
    now += ms(30'000);
    ASSERT_TRUE(run.WaitSettled());
    ASSERT_TRUE(WaitRunning(true));
    EXPECT_EQ(Session().SecondsPlayed(), 65);

    // Minimised, and then behind another window.
    run.Frame().showMinimized();
    // Minimising the window, and later a different window taking activation, each stop the clock.
    // The 30 s added during each pause are not counted.
    ASSERT_TRUE(WaitRunning(false));
    now += ms(30'000);
    run.Frame().showNormal();
    run.Frame().activateWindow();
    ASSERT_TRUE(WaitRunning(true));
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(WaitRunning(false));
    now += ms(30'000);
    other.close();
    run.Frame().activateWindow();
    ASSERT_TRUE(WaitRunning(true));
    EXPECT_EQ(Session().SecondsPlayed(), 65);
    // With the 0.4 s kept from before, 65.4 + 1 = 66.4 s, which shows as 1:06.
    now += ms(1'000);
    EXPECT_TRUE(WaitUntil([&] { return Pane() == QLatin1String("1:06"); }, 3000)) << Pane().toStdString();
    run.prompter.answers = {false};
    run.Quit();
}

TEST_F(Timed, SolvingALevelTellsItsTimeAgainstTheBestAndKeepsTheRecord)
{
    // 151.3 s shows as 2:31 in both cases. A stored best of 118 (1:58) is faster, so it stays. A
    // best of 200 (3:20) is slower, so it is replaced by 151.
    const struct {
        int bestBefore;
        const char* message;
        int bestAfter;
    } cases[] = {
        {118, "Novice 1 solved in 2:31 (best 1:58)", 118},
        {200, "Novice 1 solved in 2:31, a new best (was 3:20)", 151},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case clears settings, stores its own record, and starts the run again after the
        // previous case's Quit.
        ClearSettings();
        StoreInt(QStringLiteral("records/level137_best"), c.bestBefore);
        StoreInt(QStringLiteral("records/level137_solved"), 2);
        Start();
        ASSERT_TRUE(WaitRunning(true));
        now += ms(151'300);
        SolveLevel137();
        EXPECT_EQ(Message(), QLatin1String(c.message));
        // The clock stopped at the solve and shows its time until the next
        // level turns in.
        EXPECT_FALSE(Session().Clock().IsRunning());
        // The pane still reads 2:31 after another 20 s, because the clock stopped at the solve.
        now += ms(20'000);
        EXPECT_TRUE(WaitUntil([&] { return Pane() == QLatin1String("2:31"); }, 3000)) << Pane().toStdString();
        EXPECT_EQ(StoredInt(QStringLiteral("records/level137_best")), c.bestAfter);
        EXPECT_EQ(StoredInt(QStringLiteral("records/level137_solved")), 3);
        // Once the next level has settled in, the clock is back at 0:00 and the title names Novice
        // 2.
        ASSERT_TRUE(run.WaitSettled());
        EXPECT_EQ(Pane(), QLatin1String("0:00"));
        EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Novice 2 — Ostrel"));
        run.prompter.answers = {false};
        run.Quit();
    }
}

namespace {

class RecordsDialog : public testing::Test {
protected:
    // The records are stored before Start so the dialog and the New Game tips read them.
    // user/last_game is not a record; the reset test uses it to check that clearing the records
    // leaves it alone.
    void SetUp() override
    {
        ClearSettings();
        StoreInt(QStringLiteral("records/level139_best"), 75);
        StoreInt(QStringLiteral("records/level139_solved"), 4);
        StoreInt(QStringLiteral("records/random10x12_19_best"), 300);
        StoreInt(QStringLiteral("records/random10x12_19_solved"), 1);
        StoreInt(QStringLiteral("user/last_game"), 137);
        run.Start();
    }

    // Opens Help > Records with the mouse and runs steps inside it.
    void RunDialog(const std::function<void(CRecordsDlg&)>& steps)
    {
        bool shown = false;
        WhenDialogShows<CRecordsDlg>(steps, &shown);
        ChooseFromMenu(run.Frame(), QStringLiteral("&Help"), ID_HELP_RECORDS);
        EXPECT_TRUE(shown);
    }

    // Collects the text of every column in one row, so a whole row can be compared in one
    // assertion.
    static QStringList Row(CRecordsDlg& dlg, int row)
    {
        QStringList texts;
        for (int column = 0; column < dlg.Table().columnCount(); ++column)
            texts << dlg.Table().item(row, column)->text();
        return texts;
    }

    static void Click(QPushButton& button)
    {
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
    }

    GameRun run;
};

}  // namespace

TEST_F(RecordsDialog, ShowsEveryLevelAndThePlayedRandomKindsAndResetsOnlyAfterYes)
{
    RunDialog([&](CRecordsDlg& dlg) {
        QTableWidget& table = dlg.Table();
        EXPECT_EQ(table.horizontalHeaderItem(0)->text(), QLatin1String("Puzzle"));
        EXPECT_EQ(table.horizontalHeaderItem(1)->text(), QLatin1String("Best time"));
        EXPECT_EQ(table.horizontalHeaderItem(2)->text(), QLatin1String("Times solved"));
        // 13 rows: 12 built-in levels (Novice 1 at row 0 through Cryptic 4 at row 11) and the one
        // random kind played. Level 139 is Novice 3, with 75 s shown as 1:15.
        ASSERT_EQ(table.rowCount(), 13);
        EXPECT_EQ(Row(dlg, 0), QStringList({"Novice 1", "—", "0"}));
        EXPECT_EQ(Row(dlg, 2), QStringList({"Novice 3", "1:15", "4"}));
        EXPECT_EQ(Row(dlg, 11), QStringList({"Cryptic 4", "—", "0"}));
        EXPECT_EQ(Row(dlg, 12), QStringList({"Random 10×12, 19 pieces", "5:00", "1"}));

        // Answering No keeps everything: the table, and the stored value.
        run.prompter.answers = {false};
        Click(dlg.ResetButton());
        EXPECT_EQ(run.prompter.questions.size(), 1);
        EXPECT_EQ(table.rowCount(), 13);
        EXPECT_EQ(Row(dlg, 2), QStringList({"Novice 3", "1:15", "4"}));
        EXPECT_EQ(StoredInt(QStringLiteral("records/level139_best")), 75);

        // Answering Yes clears the records: the random row goes, leaving 12 rows, and Novice 3
        // shows no time and 0 solves.
        run.prompter.answers = {true};
        Click(dlg.ResetButton());
        EXPECT_EQ(run.prompter.questions.size(), 2);
        EXPECT_EQ(table.rowCount(), 12);
        EXPECT_EQ(Row(dlg, 2), QStringList({"Novice 3", "—", "0"}));
        Click(dlg.CloseButton());
    });
    EXPECT_EQ(StoredInt(QStringLiteral("records/level139_best")), -12345);
    EXPECT_EQ(StoredInt(QStringLiteral("records/random10x12_19_solved")), -12345);
    // Clearing the records leaves the other settings alone.
    EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 137);
    run.prompter.answers = {false};
    run.Quit();
}

TEST_F(RecordsDialog, NewGameLevelButtonsTellTheirSizePiecesAndBestTime)
{
    bool shown = false;
    WhenModalShows(
        [&](QWidget* widget) {
            auto* dlg = dynamic_cast<CNewGameDlg*>(widget);
            ASSERT_NE(dlg, nullptr);
            // Only level 139 has a stored best (75 s shown as 1:15). Levels 140 and 137 have none,
            // so their tips say "Not solved yet".
            EXPECT_EQ(dlg->LevelButton(139)->toolTip(), QStringLiteral("6 rows × 4 columns, 8 pieces\nBest time 1:15"));
            EXPECT_EQ(dlg->LevelButton(140)->toolTip(),
                      QStringLiteral("6 rows × 8 columns, 10 pieces\nNot solved yet"));
            EXPECT_EQ(dlg->LevelButton(137)->toolTip(), QStringLiteral("2 rows × 8 columns, 5 pieces\nNot solved yet"));
            dlg->reject();
        },
        &shown);
    ChooseFromMenu(run.Frame(), QStringLiteral("&File"), ID_FILE_NEW_GAME);
    EXPECT_TRUE(shown);
    run.prompter.answers = {false};
    run.Quit();
}

}  // namespace ostrel::test
