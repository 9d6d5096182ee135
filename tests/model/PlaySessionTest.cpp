// The play session: how moves begin and end, as the player makes them and as
// scripts do, undo and redo over long runs of random moves on real levels
// (undone to the start and redone to the end, compared state for state), the
// puzzle on the board, its clock and whether it changed since it was saved.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/BoardFixture.h"
#include "model/BoardState.h"
#include "model/PlaySession.h"
#include "model/VisibleArea.h"

using namespace ostrel;

namespace {

// Plays random moves through the session as the game view and the scripts
// make them; each one is one step when it changed the position.
class RandomPlayer {
public:
    RandomPlayer(PlaySession& session, unsigned seed) : board(session.GetBoard()), session(session), random(seed) {}

    struct Step {
        BoardState before, after;
    };
    std::vector<Step> steps;  // the moves that changed the position, in order
    int placements = 0;

    void PlayOne()
    {
        const int pieces = board.pieces.Count();
        board.SelectPiece(1 + Below(pieces));
        const BoardState before = BoardState::Take(board);
        const std::size_t stepsBefore = session.UndoCount();
        switch (Below(6)) {
        case 0:  // a drag of a few pointer moves, then the drop
            for (int i = 0, n = 1 + Below(4); i < n; ++i)
                session.Drag(Uniform(-3, 3), Uniform(-3, 3));
            session.Drop();
            break;
        case 1:  // a whole turn-over
            while (session.FlipStep(Below(2) ? PlaySession::Axis::X : PlaySession::Axis::Y)) {}
            break;
        case 2:  // held, turned face up and carried onto its home (where it fits when free)
            session.Press();
            for (PlaySession::Axis axis : {PlaySession::Axis::X, PlaySession::Axis::Y}) {
                if (!(axis == PlaySession::Axis::X ? board.current->flipX : board.current->flipY).IsFlipped())
                    continue;
                session.StartTurnOver(axis);
                while (session.TurnOverStep(axis)) {}
            }
            session.Drag(board.current->HomeCentre().x - board.current->location.x + Uniform(-0.2f, 0.2f),
                         board.current->HomeCentre().y - board.current->location.y + Uniform(-0.2f, 0.2f));
            session.Release(nullptr);
            placements += board.current->state == Piece::Placed ? 1 : 0;
            break;
        case 3:  // keyboard steps, then the drop
            for (int i = 0, n = 1 + Below(5); i < n; ++i)
                session.StepCurrent(Below(3) - 1, Below(3) - 1);
            EXPECT_TRUE(session.KeyMoveOpen());
            session.LetGo(nullptr);
            break;
        case 4:  // gather, in a view of some shape
            board.SetAspect(Uniform(0.6f, 2.0f));
            session.Gather(VisibleArea::Of(board));
            break;
        default:  // a click: no change, no step
            session.LetGo(nullptr);
            break;
        }
        EXPECT_FALSE(session.MoveOpen());
        if (session.UndoCount() > stepsBefore)
            steps.push_back(Step{before, BoardState::Take(board)});
        else
            EXPECT_TRUE(before.SamePosition(BoardState::Take(board)));
    }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }

    Board& board;
    PlaySession& session;
    std::mt19937 random;
};

class RandomMoves : public ::testing::TestWithParam<int> {
protected:
    void Load(int level)
    {
        PuzzleReader reader(&board);
        ASSERT_TRUE(reader.LoadResource(level));
        session.Loaded(PuzzleOnBoard::Level(level));
    }
    Board board;
    PlaySession session{board};
};

}  // namespace

TEST_P(RandomMoves, UndoesEveryMoveToTheStartAndRedoesThemToTheEnd)
{
    Load(GetParam());
    const BoardState start = BoardState::Take(board);
    RandomPlayer player(session, unsigned(GetParam()));
    for (int i = 0; i < 400; ++i)
        player.PlayOne();
    ASSERT_GT(player.steps.size(), 200u);
    ASSERT_GT(player.placements, 10);
    ASSERT_EQ(session.UndoCount(), player.steps.size());
    const BoardState end = BoardState::Take(board);

    for (std::size_t k = player.steps.size(); k-- > 0;) {
        ASSERT_TRUE(session.Undo()) << "step " << k;
        ASSERT_TRUE(BoardState::Take(board) == player.steps[k].before) << "after undoing step " << k;
    }
    EXPECT_FALSE(session.CanUndo());
    EXPECT_FALSE(session.Undo());
    EXPECT_FALSE(session.ChangedSinceSaved());
    // Back at the start; only which piece is current may differ, since the
    // first move began by choosing its piece.
    EXPECT_TRUE(BoardState::Take(board).SamePosition(start));

    for (std::size_t k = 0; k < player.steps.size(); ++k) {
        ASSERT_TRUE(session.Redo()) << "step " << k;
        ASSERT_TRUE(BoardState::Take(board) == player.steps[k].after) << "after redoing step " << k;
    }
    EXPECT_FALSE(session.CanRedo());
    EXPECT_TRUE(BoardState::Take(board).SamePosition(end));
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomMoves, ::testing::Values(137, 141, 143, 148));

// A 6 x 4 board with two pieces: 1 covers trias 1 and 25 and starts turned
// over left to right, 2 covers tria 2.
class SessionTest : public ::testing::Test {
public:
    void SetUp() override
    {
        board.SetNotifier(&notes);
        board.Build(6, 4, 12.0f);
        a = test::AddPiece(board, {1, 25}, 3.0f, 3.0f, 1, 0);
        b = test::AddPiece(board, {2}, -4.0f, 2.0f);
        session.Loaded(PuzzleOnBoard::Level(139));
        notes.posted.clear();
    }
    // Carries the current piece by (dx, dy) relative to its home.
    void DragHome(float dx = 0, float dy = 0)
    {
        Piece& p = *board.current;
        session.Drag(p.HomeCentre().x - p.location.x + dx, p.HomeCentre().y - p.location.y + dy);
    }
    void TurnOver(PlaySession::Axis axis)
    {
        session.StartTurnOver(axis);
        while (session.TurnOverStep(axis)) {}
    }
    int ProgressPosts() const
    {
        int n = 0;
        for (const Notification& note : notes.posted)
            n += note.kind == NotificationKind::Progress ? 1 : 0;
        return n;
    }

    RecordingNotifier notes;
    Board board;
    PlaySession session{board};
    Piece* a = nullptr;
    Piece* b = nullptr;
};

TEST_F(SessionTest, UndoPutsBackPiecesTriasAndPlacedStateExactly)
{
    // Piece 1 held, turned face up and carried home: placed on trias 1 and 25.
    board.SelectPiece(1);
    session.Press();
    TurnOver(PlaySession::Axis::X);
    DragHome();
    EXPECT_TRUE(session.MoveOpen()) << "the pointer still holds the piece";
    session.Release(nullptr);
    ASSERT_EQ(session.UndoCount(), 1u);
    ASSERT_EQ(a->state, Piece::Placed);
    ASSERT_EQ(board.TriaAt(25)->occupied, 1);

    notes.posted.clear();
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(ProgressPosts(), 1) << "undo posts the progress";
    EXPECT_EQ(a->state, Piece::Free);
    EXPECT_EQ(a->location.x, 3.0f);
    EXPECT_EQ(a->location.y, 3.0f);
    EXPECT_TRUE(a->flipX.IsFlipped());
    EXPECT_EQ(a->flipX.Angle(), 180);
    EXPECT_EQ(board.TriaAt(1)->occupied, 0);
    EXPECT_EQ(board.TriaAt(25)->occupied, 0);
    EXPECT_EQ(board.current, a);

    ASSERT_TRUE(session.Redo());
    EXPECT_EQ(ProgressPosts(), 2) << "redo posts the progress";
    EXPECT_EQ(a->state, Piece::Placed);
    EXPECT_FALSE(a->flipX.IsFlipped());
    EXPECT_EQ(a->flipX.Angle(), 0);
    EXPECT_EQ(board.TriaAt(1)->occupied, 1);
    EXPECT_EQ(board.TriaAt(25)->occupied, 1);
    EXPECT_EQ(a->cover.Count(), 2);
}

// When a move ends, for the player's operations and the scripted ones.
TEST_F(SessionTest, AMoveEndsWithItsDropOrItsTurnOver)
{
    using Axis = PlaySession::Axis;
    struct Case {
        const char* what;
        std::function<void(SessionTest&)> play;
        std::size_t steps;  // the steps the moves leave
    };
    const Case cases[] = {
        {"a click on a piece changes nothing and leaves no step",
         [](SessionTest& t) {
             t.session.Press();
             t.session.Release(nullptr);
         },
         0},
        {"a drag with its drop is one step",
         [](SessionTest& t) {
             t.session.Press();
             t.session.Drag(0.5f, 0);
             t.session.Drag(0.5f, 0);
             t.session.Release(nullptr);
         },
         1},
        {"a turn-over ended while the pointer holds the piece goes on into the drag",
         [](SessionTest& t) {
             t.session.Press();
             t.TurnOver(Axis::X);
             t.session.Drag(0.5f, 0);
             t.session.Release(nullptr);
         },
         1},
        {"a let-go while a turn-over runs ends nothing; the turn-over's end does",
         [](SessionTest& t) {
             t.session.Press();
             t.session.Drag(0.5f, 0);
             t.session.StartTurnOver(Axis::Y);
             t.session.TurnOverStep(Axis::Y);
             t.session.Release(nullptr);
             EXPECT_TRUE(t.session.MoveOpen());
             while (t.session.TurnOverStep(Axis::Y)) {}
             EXPECT_FALSE(t.session.MoveOpen());
         },
         1},
        {"two turn-overs at once are one move, ended by the later",
         [](SessionTest& t) {
             t.session.StartTurnOver(Axis::X);
             t.session.StartTurnOver(Axis::Y);
             while (t.session.TurnOverStep(Axis::X)) {}
             EXPECT_TRUE(t.session.MoveOpen());
             while (t.session.TurnOverStep(Axis::Y)) {}
         },
         1},
        {"keyboard steps stay open until let go",
         [](SessionTest& t) {
             t.session.StepCurrent(1, 0);
             t.session.StepCurrent(0, 1);
             EXPECT_TRUE(t.session.KeyMoveOpen());
             t.session.LetGo(nullptr);
         },
         1},
        {"scripted: each whole turn-over is a step of its own",
         [](SessionTest& t) {
             while (t.session.FlipStep(Axis::X)) {}
             while (t.session.FlipStep(Axis::Y)) {}
         },
         2},
        {"scripted: a drop ends the move even while a turn-over is half done",
         [](SessionTest& t) {
             t.session.Drag(0.5f, 0);
             t.session.FlipStep(Axis::X);
             t.session.Drop();
             EXPECT_FALSE(t.session.MoveOpen());
         },
         1},
        {"scripted: a drop opens no move",
         [](SessionTest& t) {
             t.session.Drop();
             EXPECT_FALSE(t.session.MoveOpen());
         },
         0},
    };
    for (const Case& c : cases) {
        SetUp();
        board.SelectPiece(2);
        const BoardState start = BoardState::Take(board);
        c.play(*this);
        EXPECT_FALSE(session.MoveOpen()) << c.what;
        EXPECT_EQ(session.UndoCount(), c.steps) << c.what;
        while (session.Undo()) {}
        EXPECT_TRUE(BoardState::Take(board).SamePosition(start)) << c.what;
    }
}

// A piece left out of sight by a scripted drop: the player's let-go brings
// it back, a move of its own; a scripted drop opens no move and brings
// nothing back.
TEST_F(SessionTest, ALetGoIsAMoveOfItsOwnButAScriptedDropIsNot)
{
    const VisibleArea sight(16.0f, 12.0f);
    for (const bool player : {true, false}) {
        SetUp();
        board.SelectPiece(2);
        session.Drag(100.0f, 0);
        session.Drop();
        ASSERT_EQ(session.UndoCount(), 1u);
        const BoardState away = BoardState::Take(board);
        if (player)
            session.LetGo(&sight);
        else
            session.Drop();
        EXPECT_EQ(sight.Holds(*b, 0.0f), player);
        EXPECT_EQ(session.UndoCount(), player ? 2u : 1u);
        ASSERT_TRUE(session.Undo());
        EXPECT_EQ(BoardState::Take(board).SamePosition(away), player) << "player " << player;
    }
}

TEST_F(SessionTest, APieceLetGoOutOfSightComesBackOnlyWhenAnAreaIsGiven)
{
    const VisibleArea sight(16.0f, 12.0f);
    for (const bool area : {true, false}) {
        SetUp();
        board.SelectPiece(2);
        session.Press();
        session.Drag(100.0f, 0);
        session.Release(area ? &sight : nullptr);
        EXPECT_EQ(sight.Holds(*b, 0.0f), area);
        EXPECT_EQ(session.UndoCount(), 1u);
    }
}

TEST_F(SessionTest, GatherIsOneMoveWhenItMovesAPiece)
{
    b->MoveBy(100.0f, 0);
    session.Gather(VisibleArea(16.0f, 12.0f));
    EXPECT_EQ(session.UndoCount(), 1u);
    session.Gather(VisibleArea(16.0f, 12.0f));
    EXPECT_EQ(session.UndoCount(), 1u) << "a gather that moves nothing leaves no step";
}

// The let-go that covers the last tria says so and posts the progress once;
// asking the session whether the board is solved posts nothing.
TEST_F(SessionTest, TheLetGoThatCoversEveryTriaSolvesTheBoard)
{
    board.Build(2, 2, 6.0f);
    test::AddPiece(board, {1, 2, 3, 4}, 5.0f, 5.0f);
    test::AddPiece(board, {5, 6, 7, 8}, -5.0f, 5.0f);
    session.Loaded(PuzzleOnBoard::Level(137));
    notes.posted.clear();
    for (int piece : {1, 2}) {
        board.SelectPiece(piece);
        session.Press();
        DragHome();
        EXPECT_EQ(session.Release(nullptr), piece == 2);
        EXPECT_EQ(board.current->state, Piece::Placed) << piece;
    }
    EXPECT_EQ(ProgressPosts(), 2) << "one post for each let-go";
    EXPECT_TRUE(session.IsSolved());
    EXPECT_EQ(ProgressPosts(), 2);
    session.Undo();
    EXPECT_FALSE(session.IsSolved());
}

TEST_F(SessionTest, ANewMoveForgetsWhatWasUndoneAndAnOpenMoveEndsBeforeUndo)
{
    board.SelectPiece(2);
    auto move = [&](float dx) {
        const std::size_t before = session.UndoCount();
        session.Drag(dx, 0);
        session.Drop();
        return session.UndoCount() > before;
    };
    ASSERT_TRUE(move(1));
    ASSERT_TRUE(move(1));
    ASSERT_TRUE(session.Undo());
    EXPECT_TRUE(session.CanRedo());
    ASSERT_TRUE(move(-2));
    EXPECT_FALSE(session.CanRedo()) << "the undone move is forgotten";
    EXPECT_EQ(session.UndoCount(), 2u);

    // A drag still open (a keyboard move not yet dropped) is ended by Undo
    // and undone at once.
    const float x = b->location.x;
    session.Drag(0.5f, 0);
    EXPECT_TRUE(session.MoveOpen());
    EXPECT_TRUE(session.CanUndo());
    ASSERT_TRUE(session.Undo());
    EXPECT_FALSE(session.MoveOpen());
    EXPECT_EQ(b->location.x, x);
    EXPECT_EQ(session.UndoCount(), 2u);
    EXPECT_EQ(session.RedoCount(), 1u);

    // Further drags within the open move keep its first state.
    session.Drag(1, 0);
    session.Drag(1, 0);
    session.Drop();
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(b->location.x, x);

    session.ResetPieces();
    EXPECT_FALSE(session.CanUndo());
    EXPECT_FALSE(session.CanRedo());
    EXPECT_FALSE(session.Undo());
}

TEST_F(SessionTest, KeepsTheLatestStepsUpToItsLimit)
{
    board.SelectPiece(2);
    for (std::size_t i = 0; i < PlaySession::kMaxSteps + 5; ++i) {
        session.Drag(0.001f, 0);
        session.Drop();
    }
    EXPECT_EQ(session.UndoCount(), PlaySession::kMaxSteps);
    const float x = b->location.x;
    while (session.Undo()) {}
    EXPECT_NEAR(b->location.x, x - 0.001f * float(PlaySession::kMaxSteps), 1e-3);
    EXPECT_GT(b->location.x, -4.0f) << "the five oldest moves are no longer undone";
}

TEST_F(SessionTest, ABoardRebuiltToAnotherShapeIsNotTouchedAndTheHistoryIsForgotten)
{
    board.SelectPiece(2);
    session.Drag(1, 0);
    session.Drop();
    ASSERT_EQ(session.UndoCount(), 1u);

    board.Clear();
    board.Build(2, 8, 9.0f);
    test::AddPiece(board, {3}, 1.0f, 1.0f);
    const BoardState before = BoardState::Take(board);
    EXPECT_FALSE(session.Undo());
    EXPECT_TRUE(BoardState::Take(board) == before);
    EXPECT_FALSE(session.CanUndo());
}

TEST_F(SessionTest, KnowsThePuzzleItsClockAndWhetherThePositionChangedSinceSaved)
{
    using namespace std::chrono_literals;
    EXPECT_EQ(session.Puzzle(), PuzzleOnBoard::Level(139));
    EXPECT_FALSE(session.ChangedSinceSaved());
    session.Clock().SetRunning(true, 1000ms);

    board.SelectPiece(2);
    session.Drag(1, 0);
    session.Drop();
    EXPECT_TRUE(session.ChangedSinceSaved());
    session.Undo();
    EXPECT_FALSE(session.ChangedSinceSaved()) << "back where it was loaded";
    session.Redo();
    session.Saved("/tmp/game.otr");
    EXPECT_FALSE(session.ChangedSinceSaved());
    EXPECT_EQ(session.Puzzle().GetKind(), PuzzleOnBoard::Kind::Level) << "still the level it was";
    EXPECT_EQ(session.Puzzle().GetFile(), "/tmp/game.otr");
    board.SelectPiece(1);
    EXPECT_FALSE(session.ChangedSinceSaved()) << "choosing a piece moves nothing";
    session.Undo();
    EXPECT_TRUE(session.ChangedSinceSaved()) << "undone past the save";

    // A new puzzle: nothing to undo, the clock at zero and stopped, saved.
    EXPECT_EQ(session.Clock().Elapsed(3000ms), 2000ms);
    const PuzzleOnBoard random = PuzzleOnBoard::Random({10, 12, 19}, 4711);
    session.Loaded(random);
    EXPECT_EQ(session.Puzzle(), random);
    EXPECT_FALSE(session.CanUndo());
    EXPECT_FALSE(session.CanRedo());
    EXPECT_FALSE(session.Clock().IsRunning());
    EXPECT_EQ(session.Clock().Elapsed(5000ms), 0ms);
    EXPECT_FALSE(session.ChangedSinceSaved());
}

// What is said of the board lasts until the next change the player sees:
// each of these moves the change count on; choosing a piece and saving do not.
TEST_F(SessionTest, EveryMoveUndoRedoAndNewPuzzleCountsAsAChange)
{
    board.SelectPiece(2);
    session.Drag(1, 0);
    session.Drop();
    const struct {
        const char* what;
        std::function<void()> act;
        bool changes;
    } cases[] = {
        {"choosing a piece", [&] { board.SelectPiece(1); }, false},
        {"saving", [&] { session.Saved("/tmp/game.otr"); }, false},
        {"undo", [&] { session.Undo(); }, true},
        {"redo", [&] { session.Redo(); }, true},
        {"a press", [&] { session.Press(); }, true},
        {"the let-go", [&] { session.Release(nullptr); }, true},
        {"a keyboard step", [&] { session.StepCurrent(1, 0); }, true},
        {"a turn-over begun", [&] { session.StartTurnOver(PlaySession::Axis::X); }, true},
        {"a scripted drag", [&] { session.Drag(0.5f, 0); }, true},
        {"a new puzzle", [&] { session.Loaded(PuzzleOnBoard::Level(140)); }, true},
    };
    for (const auto& c : cases) {
        const std::uint64_t before = session.Changes();
        c.act();
        EXPECT_EQ(session.Changes() != before, c.changes) << c.what;
    }
}

TEST_F(SessionTest, AnEmptyBoardIsNeverSolved)
{
    Board empty;
    PlaySession nothing(empty);
    EXPECT_FALSE(nothing.IsSolved());
    EXPECT_FALSE(empty.IsSolved());
    EXPECT_FALSE(nothing.LetGo(nullptr)) << "a let-go on an empty board solves nothing";
}
