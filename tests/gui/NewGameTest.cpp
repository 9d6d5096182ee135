// The New Game dialog, opened from the File menu as a player opens it: its
// levels, its live preview and what OK and Cancel do to the game.
#include <gtest/gtest.h>

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <sstream>

#include "GameRun.h"
#include "ModalDialog.h"
#include "app/CNewGameDlg.h"
#include "app/Resource.h"
#include "document/PuzzleReader.h"
#include "render/DisplayLists.h"
#include "ui/DialogUnits.h"

namespace ostrel::test {

namespace {

// The rows and columns of a built-in level, read into a board of its own.
QSize LevelSize(int id)
{
    Board board;
    PuzzleReader reader(&board);
    EXPECT_TRUE(reader.LoadResource(id)) << id;
    return QSize(board.Cols(), board.Rows());
}

std::string Document(const Board& board)
{
    std::ostringstream text;
    board.Write(text);
    return text.str();
}

bool IsPieceBlue(QRgb p)
{
    return qBlue(p) > 90 && qRed(p) < 60 && qGreen(p) < 60;
}

class NewGame : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
        ASSERT_EQ(run.App().GetCurrentLevel(), 137);
    }

    CCtrlStatus& Status() { return run.Frame().GetStatusBar(); }
    bool StatusShows(QSize size)
    {
        return Status().m_rows.text() == QStringLiteral("ROWS %1").arg(size.height()) &&
               Status().m_cols.text() == QStringLiteral("COLS %1").arg(size.width());
    }

    // Opens File > New Game with the mouse and runs steps inside the dialog
    // once its preview has drawn; a dialog the steps leave open is cancelled.
    void RunDialog(const std::function<void(CNewGameDlg&)>& steps)
    {
        bool shown = false;
        bool wasNewGame = false;
        WhenModalShows(
            [&](QWidget* widget) {
                auto* dlg = dynamic_cast<CNewGameDlg*>(widget);
                wasNewGame = dlg != nullptr;
                if (!dlg) {
                    widget->close();
                    return;
                }
                EXPECT_TRUE(WaitUntil([&] { return dlg->Preview()->FramesDrawn() > 0; }));
                steps(*dlg);
                if (dlg->isVisible())
                    dlg->reject();
            },
            &shown);
        ChooseFromMenu(run.Frame(), QStringLiteral("&File"), ID_FILE_NEW_GAME);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(wasNewGame);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    static void Click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    static std::vector<int> Checked(const CNewGameDlg& dlg)
    {
        std::vector<int> ids;
        for (int id = 137; id <= 148; ++id)
            if (dlg.LevelButton(id)->isChecked())
                ids.push_back(id);
        return ids;
    }

    GameRun run;
};

}  // namespace

TEST_F(NewGame, OpensOnTheNextLevelAndCancelLeavesTheGameButShowsItsSizeAgain)
{
    const std::string before = Document(run.TheBoard());
    const QSize mainSize(run.TheBoard().Cols(), run.TheBoard().Rows());
    ASSERT_TRUE(StatusShows(mainSize));
    const QSize previewSize = LevelSize(138);
    ASSERT_NE(previewSize, mainSize);

    RunDialog([&](CNewGameDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QLatin1String("New Game"));
        EXPECT_EQ(dlg.parentWidget(), &run.Frame());
        EXPECT_EQ(dlg.m_nLevel, 138);
        EXPECT_EQ(Checked(dlg), std::vector<int>{138});
        EXPECT_EQ(dlg.LevelGroup().checkedId(), 138);

        // The preview: the level checked, passive, at its place in pixels.
        CKorvanView* preview = dlg.Preview();
        EXPECT_EQ(QSize(preview->GetBoard()->Cols(), preview->GetBoard()->Rows()), previewSize);
        EXPECT_EQ(preview->geometry(), QRect(210, 10, 200, 150));
        EXPECT_TRUE(preview->IsPassive());
        EXPECT_EQ(preview->GetRenderMode(), RenderMode::Preview);
        EXPECT_EQ(preview->GetBoard()->turn.Angle(), 0);
        // The preview's board posts its size like any board: the status bar
        // shows the level previewed.
        EXPECT_TRUE(WaitUntil([&] { return StatusShows(previewSize); }));

        // Everything else is placed from its dialog units.
        const DialogUnits du(dlg.font());
        EXPECT_EQ(dlg.size(), du.Rect(0, 0, 287, 126).size());
        for (int index = 0; index < 12; ++index) {
            QRadioButton* button = dlg.LevelButton(137 + index);
            EXPECT_EQ(button->geometry(), du.Rect(5 + 30 * (index % 4), 25 + 30 * (index / 4), 20, 8)) << index;
            EXPECT_EQ(button->text(), QString::number(index % 4 + 1));
            EXPECT_EQ(button->layoutDirection(), Qt::RightToLeft);
            EXPECT_TRUE(button->isVisible());
        }
        const struct {
            CGroupHeader* header;
            const char* text;
            int y;
        } headers[] = {{&dlg.NoviceHeader(), "Novice", 10},
                       {&dlg.ChallengeHeader(), "Challenge", 40},
                       {&dlg.CrypticHeader(), "Cryptic", 70}};
        for (const auto& h : headers) {
            EXPECT_EQ(h.header->Text(), QLatin1String(h.text));
            EXPECT_EQ(h.header->geometry(), du.Rect(0, h.y, 125, 9)) << h.text;
        }
        EXPECT_EQ(dlg.OkButton().geometry(), du.Rect(75, 105, 55, 14));
        EXPECT_EQ(dlg.CancelButton().geometry(), du.Rect(155, 105, 55, 14));
        EXPECT_EQ(dlg.OkButton().text(), QLatin1String("OK"));
        EXPECT_EQ(dlg.CancelButton().text(), QLatin1String("Cancel"));
        // OK takes the focus when the dialog window is activated.
        EXPECT_EQ(dlg.focusWidget(), &dlg.OkButton());

        Click(&dlg.CancelButton());
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    });

    // Nothing changed in the game, and nothing was asked.
    EXPECT_TRUE(run.prompter.questions.isEmpty());
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);
    EXPECT_TRUE(run.Frame().m_bNeedsFileName) << "the level on the board still has no file of its own";
    EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL));
    EXPECT_EQ(Document(run.TheBoard()), before);
    // The game's board told the status bar its size again.
    EXPECT_TRUE(WaitUntil([&] { return StatusShows(mainSize); }));
}

TEST_F(NewGame, TheTwelveLevelsAreOneGroupAndEveryClickLoadsItsLevel)
{
    RunDialog([&](CNewGameDlg& dlg) {
        CKorvanView* preview = dlg.Preview();
        // Across the bands and back: one level checked at a time.
        for (int id : {145, 141, 137, 148, 144, 140}) {
            Click(dlg.LevelButton(id));
            EXPECT_EQ(Checked(dlg), std::vector<int>{id});
            EXPECT_EQ(dlg.m_nLevel, id);
            EXPECT_EQ(QSize(preview->GetBoard()->Cols(), preview->GetBoard()->Rows()), LevelSize(id)) << id;
            EXPECT_TRUE(WaitUntil([&] { return StatusShows(LevelSize(id)); })) << id;
        }

        // The checked level again: loaded afresh and drawn at once.
        Piece* piece = preview->GetBoard()->PieceAt(1);
        ASSERT_NE(piece, nullptr);
        const Vec3 start = piece->location;
        piece->location.x += 3.0f;
        const long frames = preview->FramesDrawn();
        Click(dlg.LevelButton(140));
        EXPECT_EQ(Checked(dlg), std::vector<int>{140});
        EXPECT_GT(preview->FramesDrawn(), frames);
        piece = preview->GetBoard()->PieceAt(1);
        EXPECT_FLOAT_EQ(piece->location.x, start.x);
        EXPECT_FLOAT_EQ(piece->location.y, start.y);
    });
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);
}

TEST_F(NewGame, OkStartsTheChosenLevelAndTheNextSaveAsksForAName)
{
    run.prompter.answers = {false};
    RunDialog([&](CNewGameDlg& dlg) {
        Click(dlg.LevelButton(141));
        Click(&dlg.OkButton());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    });
    EXPECT_EQ(run.prompter.questions,
              QStringList{QStringLiteral("Do you want to save the changes you made to the current game?")});
    EXPECT_EQ(run.App().GetCurrentLevel(), 141);
    EXPECT_TRUE(run.Frame().m_bNeedsFileName);
    EXPECT_EQ(run.View().Loader().GetPendingLevel(), 141);
    ASSERT_TRUE(run.WaitSettled());
    const QSize size = LevelSize(141);
    EXPECT_EQ(QSize(run.TheBoard().Cols(), run.TheBoard().Rows()), size);
    EXPECT_TRUE(WaitUntil([&] { return StatusShows(size); }));

    // Save asks for a name first; then it writes there without asking.
    const QString path = FreshFolder(QStringLiteral("newgame")) + QStringLiteral("/mine.otr");
    run.prompter.saveChoices = {path};
    run.Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(run.prompter.saveRequests.size(), 1u);
    EXPECT_FALSE(run.Frame().m_bNeedsFileName);
    EXPECT_EQ(ReadFileText(path).toStdString(), Document(run.TheBoard()));
    run.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(run.prompter.saveRequests.size(), 1u);
}

TEST_F(NewGame, AfterTheLastLevelNoButtonIsCheckedAndOkHandsTheIdBack)
{
    run.App().SetCurrentLevel(148);
    run.prompter.answers = {false};
    RunDialog([&](CNewGameDlg& dlg) {
        EXPECT_EQ(dlg.m_nLevel, 149);
        EXPECT_TRUE(Checked(dlg).empty());
        // Ids past the last level show the last level.
        EXPECT_EQ(QSize(dlg.Preview()->GetBoard()->Cols(), dlg.Preview()->GetBoard()->Rows()), LevelSize(148));
        Click(&dlg.OkButton());
    });
    EXPECT_EQ(run.App().GetCurrentLevel(), 149);
    EXPECT_EQ(run.View().Loader().GetPendingLevel(), 149);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(QSize(run.TheBoard().Cols(), run.TheBoard().Rows()), LevelSize(148));
}

TEST_F(NewGame, ThePreviewIgnoresMouseAndKeysAndLeavesTheCursorAlone)
{
    const std::string mainBefore = Document(run.TheBoard());
    RunDialog([&](CNewGameDlg& dlg) {
        CKorvanView* preview = dlg.Preview();
        Board* board = preview->GetBoard();
        Piece* current = board->current;
        std::vector<Vec3> places;
        for (Piece* piece : board->pieces)
            places.push_back(piece->location);
        ASSERT_FALSE(places.empty());

        EXPECT_EQ(preview->cursor().shape(), Qt::ArrowCursor);
        EXPECT_FALSE(preview->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(preview->focusPolicy(), Qt::NoFocus);

        // Press on pieces, drag, release, through the dialog's window.
        QWindow* window = dlg.windowHandle();
        for (Piece* piece : board->pieces) {
            const QPoint at = preview->mapTo(&dlg,
                                             preview->BoardToClient(piece->location.x, piece->location.y).toPoint());
            QTest::mouseMove(window, at);
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseMove(window, at + QPoint(25, 15));
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at + QPoint(25, 15));
            // The window keeps the dialog's own cursor over the preview.
            EXPECT_NE(window->cursor().shape(), Qt::BitmapCursor);
        }
        // Keys, sent to the preview itself and to the dialog.
        for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
            QTest::keyClick(preview, Qt::Key(key));
            QTest::keyClick(window, Qt::Key(key));
        }
        QCoreApplication::processEvents();

        EXPECT_EQ(board->current, current);
        int index = 0;
        for (Piece* piece : board->pieces) {
            EXPECT_FLOAT_EQ(piece->location.x, places[std::size_t(index)].x) << index;
            EXPECT_FLOAT_EQ(piece->location.y, places[std::size_t(index)].y) << index;
            ++index;
        }
        EXPECT_FALSE(preview->Timers().IsRunning(CKorvanView::TIMER_FLIP_X));
        EXPECT_FALSE(preview->Timers().IsRunning(CKorvanView::TIMER_FLIP_Y));
        EXPECT_FALSE(preview->hasFocus());
        EXPECT_EQ(preview->cursor().shape(), Qt::ArrowCursor);
        EXPECT_FALSE(preview->testAttribute(Qt::WA_SetCursor));
        EXPECT_TRUE(dlg.isVisible());
        Click(&dlg.CancelButton());
    });
    // The game's own view keeps its reticle and its board.
    EXPECT_EQ(run.View().cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(Document(run.TheBoard()), mainBefore);
}

TEST_F(NewGame, ThePreviewDrawsItsPiecesWithTheGamesListsAndTurnsThem)
{
    const DisplayListIds lists = DisplayLists();
    ASSERT_NE(lists.tileList, 0u);
    RunDialog([&](CNewGameDlg& dlg) {
        CKorvanView* preview = dlg.Preview();
        EXPECT_TRUE(preview->Timers().IsRunning(CKorvanView::TIMER_PREVIEW));
        EXPECT_EQ(preview->Timers().Interval(CKorvanView::TIMER_PREVIEW), 100);
        ASSERT_TRUE(WaitUntil([&] { return preview->FramesDrawn() >= 4; }));

        // The pieces show, drawn from the lists the game's view built.
        const QImage image = preview->grabFramebuffer();
        ASSERT_EQ(image.size(), QSize(200, 150) * preview->devicePixelRatio());
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                blue += IsPieceBlue(image.pixel(x, y)) ? 1 : 0;
        EXPECT_GT(blue, 300);
        // And the blue is where the pieces are.
        const double ratio = preview->devicePixelRatio();
        int piecesSeen = 0;
        for (Piece* piece : preview->GetBoard()->pieces) {
            const QPointF at = preview->BoardToClient(piece->location.x, piece->location.y) * ratio;
            bool seen = false;
            for (int dy = -8; dy <= 8 && !seen; ++dy)
                for (int dx = -8; dx <= 8 && !seen; ++dx) {
                    const QPoint p = at.toPoint() + QPoint(dx, dy);
                    seen = image.rect().contains(p) && IsPieceBlue(image.pixel(p));
                }
            piecesSeen += seen ? 1 : 0;
        }
        EXPECT_GE(piecesSeen, 1);

        // Each tick of the preview timer draws twice, and each draw turns
        // every piece a further 5 degrees.
        Piece* piece = preview->GetBoard()->PieceAt(1);
        ASSERT_NE(piece, nullptr);
        for (int tick = 0; tick < 3; ++tick) {
            const long frames = preview->FramesDrawn();
            const int angle = piece->flipX.Angle();
            ASSERT_TRUE(WaitUntil([&] { return preview->FramesDrawn() != frames; }, 3000));
            EXPECT_EQ(preview->FramesDrawn() - frames, 2) << tick;
            EXPECT_EQ(((piece->flipX.Angle() - angle) % 360 + 360) % 360, 10) << tick;
        }
        Click(&dlg.CancelButton());
    });
    // No list was built for the preview: the ids are the ones the game built.
    const DisplayListIds after = DisplayLists();
    EXPECT_EQ(after.sphereList, lists.sphereList);
    EXPECT_EQ(after.tileList, lists.tileList);
    EXPECT_EQ(after.linkList, lists.linkList);
    EXPECT_EQ(after.digitBase, lists.digitBase);
    EXPECT_EQ(after.handleList, lists.handleList);
}

// Keys reach the dialog as a player's keys do, through its window.
void Press(CNewGameDlg& dlg, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(dlg.windowHandle(), Qt::Key(key), modifiers);
}

TEST_F(NewGame, TabReachesTheLevelsAndTheArrowKeysChooseAsAClickDoes)
{
    run.prompter.answers = {false};
    RunDialog([&](CNewGameDlg& dlg) {
        ASSERT_EQ(dlg.focusWidget(), &dlg.OkButton());
        // OK, Cancel, then the group at its checked level, then OK again.
        Press(dlg, Qt::Key_Tab);
        EXPECT_EQ(dlg.focusWidget(), &dlg.CancelButton());
        Press(dlg, Qt::Key_Tab);
        EXPECT_EQ(dlg.focusWidget(), dlg.LevelButton(138));
        Press(dlg, Qt::Key_Tab);
        EXPECT_EQ(dlg.focusWidget(), &dlg.OkButton());
        Press(dlg, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(dlg.focusWidget(), dlg.LevelButton(138));

        // Left and Right step through the twelve in order, Up and Down to the
        // same place in the next band; both wrap around.
        struct Step {
            int key;
            int level;
        };
        const Step steps[] = {
            {Qt::Key_Right, 139}, {Qt::Key_Right, 140}, {Qt::Key_Right, 141},  // into the next band
            {Qt::Key_Down, 145},  {Qt::Key_Down, 137},                         // past the last band
            {Qt::Key_Left, 148},                                               // before the first level
            {Qt::Key_Up, 144},    {Qt::Key_Right, 145}, {Qt::Key_Up, 141},
            {Qt::Key_Up, 137},    {Qt::Key_Up, 145},    {Qt::Key_Left, 144},
        };
        for (const Step& step : steps) {
            const long frames = dlg.Preview()->FramesDrawn();
            Press(dlg, step.key);
            EXPECT_EQ(dlg.focusWidget(), dlg.LevelButton(step.level)) << step.level;
            EXPECT_EQ(Checked(dlg), std::vector<int>{step.level});
            EXPECT_EQ(dlg.m_nLevel, step.level);
            // The preview shows it at once, as after a click.
            EXPECT_EQ(QSize(dlg.Preview()->GetBoard()->Cols(), dlg.Preview()->GetBoard()->Rows()),
                      LevelSize(step.level))
                << step.level;
            EXPECT_GT(dlg.Preview()->FramesDrawn(), frames) << step.level;
        }

        // On a level, OK is framed as the button that Enter presses.
        EXPECT_TRUE(dlg.OkButton().isDefault());
        EXPECT_FALSE(dlg.CancelButton().isDefault());

        // Tab leaves the group and comes back to the level now checked.
        Press(dlg, Qt::Key_Tab);
        EXPECT_EQ(dlg.focusWidget(), &dlg.OkButton());
        Press(dlg, Qt::Key_Tab);
        Press(dlg, Qt::Key_Tab);
        EXPECT_EQ(dlg.focusWidget(), dlg.LevelButton(144));
        // A click moves the group's tab stop to the level clicked.
        Click(dlg.LevelButton(142));
        Press(dlg, Qt::Key_Tab);
        Press(dlg, Qt::Key_Tab);
        Press(dlg, Qt::Key_Tab);
        EXPECT_EQ(dlg.focusWidget(), dlg.LevelButton(142));
        Press(dlg, Qt::Key_Left);
        EXPECT_EQ(Checked(dlg), std::vector<int>{141});

        // Enter on a level starts it.
        Press(dlg, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    });
    EXPECT_EQ(run.App().GetCurrentLevel(), 141);
    EXPECT_EQ(run.View().Loader().GetPendingLevel(), 141);
}

TEST_F(NewGame, EnterPressesTheFocusedButton)
{
    struct Case {
        std::vector<int> moves;  // keys pressed first, from OK
        int key;
        QDialog::DialogCode result;
        int level;  // the current level afterwards
    };
    const Case cases[] = {
        {{}, Qt::Key_Return, QDialog::Accepted, 138},
        {{Qt::Key_Tab}, Qt::Key_Return, QDialog::Rejected, 137},  // Cancel
        {{Qt::Key_Tab}, Qt::Key_Enter, QDialog::Rejected, 137},   // the keypad's Enter
        {{Qt::Key_Right}, Qt::Key_Return, QDialog::Rejected, 137},
        {{Qt::Key_Right, Qt::Key_Left}, Qt::Key_Return, QDialog::Accepted, 138},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down}, Qt::Key_Return, QDialog::Accepted, 142},
        {{}, Qt::Key_Escape, QDialog::Rejected, 137},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        run.App().SetCurrentLevel(137);
        const std::string before = Document(run.TheBoard());
        run.prompter.answers = {false};
        RunDialog([&](CNewGameDlg& dlg) {
            for (int key : c.moves)
                Press(dlg, key);
            Press(dlg, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(dlg.result(), c.result);
        });
        EXPECT_EQ(run.App().GetCurrentLevel(), c.level);
        if (c.result == QDialog::Rejected) {
            EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL));
            EXPECT_EQ(Document(run.TheBoard()), before);
        }
        ASSERT_TRUE(run.WaitSettled());
    }
}

TEST_F(NewGame, CtrlNOpensItFromTheKeyboard)
{
    QAction* action = run.Frame().FindCommand(ID_FILE_NEW_GAME);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+N"))));

    bool shown = false;
    bool wasNewGame = false;
    WhenModalShows(
        [&](QWidget* widget) {
            auto* dlg = dynamic_cast<CNewGameDlg*>(widget);
            wasNewGame = dlg != nullptr;
            // The keyboard all the way: the next level, then Enter.
            if (dlg) {
                Press(*dlg, Qt::Key_Tab);
                Press(*dlg, Qt::Key_Tab);
                Press(*dlg, Qt::Key_Right);
                Press(*dlg, Qt::Key_Return);
            }
            if (widget->isVisible())
                widget->close();
        },
        &shown);
    run.prompter.answers = {false};
    run.Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(wasNewGame);
    EXPECT_EQ(run.App().GetCurrentLevel(), 139);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(QSize(run.TheBoard().Cols(), run.TheBoard().Rows()), LevelSize(139));
}

}  // namespace ostrel::test
