/*
 * Builds boards of several sizes and checks the lattice each produces: vertex positions, tria
 * numbering, orientation, corners and centres, the neighbour slots that hold each edge, surface
 * and handle sizes, and what a second Build clears and posts. The helpers map corner pointers back
 * to vertex positions, so expectations can be written as small integers.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/Board.h"

using namespace ostrel;

namespace {

// Linear scan that returns -1 when v is not in board.vertices, so a missing corner shows up as -1
// in a failed comparison.
int ItemOf(const Board& board, const Vertex* v)
{
    int i = 0;
    for (Vertex* w : board.vertices) {
        if (w == v)
            return i;
        ++i;
    }
    return -1;
}

// Keeps the tria's own corner order, so the test checks that order as well as the set of corners.
std::vector<int> CornerItems(const Board& board, int index)
{
    std::vector<int> items;
    for (Vertex* v : board.TriaAt(index)->corners)
        items.push_back(ItemOf(board, v));
    return items;
}

}  // namespace

TEST(Lattice, TwoByTwoWorkedExample)
{
    Board board;
    board.Build(2, 2, 5.0f);
    ASSERT_EQ(board.vertices.Count(), 9);
    ASSERT_EQ(board.trias.Count(), 8);
    // Vertices come three to a row, one unit apart, with rows 0.866 apart and the middle row
    // shifted half a unit left, so the lattice is centred on the origin.
    const float xs[] = {-1.25f, -0.25f, 0.75f, -0.75f, 0.25f, 1.25f, -1.25f, -0.25f, 0.75f};
    const float ys[] = {0.866f, 0.866f, 0.866f, 0, 0, 0, -0.866f, -0.866f, -0.866f};
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(board.vertices.At(i)->x, xs[i]) << i;
        EXPECT_FLOAT_EQ(board.vertices.At(i)->y, ys[i]) << i;
    }
    // Trias 1 to 4 point down and 5 to 8 point up. Each centre is the mean of its corners: tria 1
    // from vertices 0, 1 and 3 gives x = (-1.25 - 0.25 - 0.75) / 3 = -0.75 and y = 2 * 0.866 / 3 =
    // 0.5773.
    struct Case {
        int index, orientation;
        std::vector<int> corners;
        float cx, cy;
    } cases[] = {
        {1, -1, {0, 1, 3}, -0.75f, 0.5773f}, {2, -1, {1, 2, 4}, 0.25f, 0.5773f}, {3, -1, {3, 4, 7}, -0.25f, -0.2887f},
        {4, -1, {4, 5, 8}, 0.75f, -0.2887f}, {5, 1, {1, 4, 3}, -0.25f, 0.2887f}, {6, 1, {2, 5, 4}, 0.75f, 0.2887f},
        {7, 1, {3, 7, 6}, -0.75f, -0.5773f}, {8, 1, {4, 8, 7}, 0.25f, -0.5773f},
    };
    for (const Case& c : cases) {
        const Tria* t = board.TriaAt(c.index);
        EXPECT_EQ(t->index, c.index);
        EXPECT_EQ(t->orientation, c.orientation) << c.index;
        EXPECT_EQ(CornerItems(board, c.index), c.corners) << c.index;
        EXPECT_NEAR(t->x, c.cx, 1e-4f) << c.index;
        EXPECT_NEAR(t->y, c.cy, 1e-4f) << c.index;
    }
    const Vertex* v0 = board.vertices.At(0);
    EXPECT_EQ(v0->neighbours.Count(), 2);  // no slot 2
    EXPECT_EQ(v0->Neighbour(0), board.vertices.At(1));
    EXPECT_EQ(v0->Neighbour(1), board.vertices.At(3));
    // Slots 0, 1 and 2 hold the neighbours right, down-right and down-left, so each edge is stored
    // at its upper or left end.
    const Vertex* v4 = board.vertices.At(4);
    EXPECT_EQ(v4->Neighbour(0), board.vertices.At(5));
    EXPECT_EQ(v4->Neighbour(1), board.vertices.At(8));
    EXPECT_EQ(v4->Neighbour(2), board.vertices.At(7));
}

TEST(Lattice, AdmittedSizesBuildTheirTriasAndSpan)
{
    // firstUp is rows * cols + 1 (17 and 25), the first upward tria after all the downward ones.
    // Half the x span is cols / 2 + 0.25, and maxY is rows / 2 * 0.866.
    struct Case {
        int rows, cols;
        float height;
        int firstUp;
        float minX, maxX, maxY;
        float firstX, firstY, upX, upY;
    } cases[] = {
        {2, 8, 9.0f, 17, -4.25f, 4.25f, 0.866f, -3.75f, 0.5773f, -3.25f, 0.2887f},
        {6, 4, 12.0f, 25, -2.25f, 2.25f, 2.598f, -1.75f, 2.3093f, -1.25f, 2.0207f},
    };
    for (const Case& c : cases) {
        Board board;
        board.Build(c.rows, c.cols, c.height);
        EXPECT_EQ(board.vertices.Count(), (c.rows + 1) * (c.cols + 1));
        EXPECT_EQ(board.trias.Count(), 2 * c.rows * c.cols);
        float minX = 1e9f, maxX = -1e9f, maxY = -1e9f, minY = 1e9f;
        for (Vertex* v : board.vertices) {
            minX = std::min(minX, v->x);
            maxX = std::max(maxX, v->x);
            minY = std::min(minY, v->y);
            maxY = std::max(maxY, v->y);
        }
        EXPECT_FLOAT_EQ(minX, c.minX);
        EXPECT_FLOAT_EQ(maxX, c.maxX);
        EXPECT_NEAR(maxY, c.maxY, 1e-4f);
        // The lattice is symmetric in y, so the lowest row sits at the negated top.
        EXPECT_NEAR(minY, -c.maxY, 1e-4f);
        EXPECT_NEAR(board.TriaAt(1)->x, c.firstX, 1e-4f);
        EXPECT_NEAR(board.TriaAt(1)->y, c.firstY, 1e-4f);
        EXPECT_NEAR(board.TriaAt(c.firstUp)->x, c.upX, 1e-4f);
        EXPECT_NEAR(board.TriaAt(c.firstUp)->y, c.upY, 1e-4f);
        EXPECT_EQ(board.TriaAt(c.firstUp)->orientation, 1);
        int item = 0;
        for (Tria* t : board.trias)
            EXPECT_EQ(t->index, ++item);
    }
    Board board;
    board.Build(2, 8, 9.0f);
    // With nine vertices to a row, tria 1 takes vertices 0 and 1 with 9 below them, and upward
    // tria 17 shares edge 1 to 9 with it.
    EXPECT_EQ(CornerItems(board, 1), (std::vector<int>{0, 1, 9}));
    EXPECT_EQ(CornerItems(board, 17), (std::vector<int>{1, 10, 9}));
}

TEST(Lattice, EveryEdgeIsRecordedOnce)
{
    Board board;
    board.Build(6, 8, 14.0f);
    // The count of non-null slots equals the count of distinct tria edges only if each edge sits
    // in exactly one slot.
    int slots = 0;
    for (Vertex* v : board.vertices)
        for (Vertex* n : v->neighbours)
            slots += n ? 1 : 0;
    // Each tria has three edges; interior edges are shared by two trias.
    std::set<std::pair<Vertex*, Vertex*>> edges;
    for (Tria* t : board.trias)
        for (int i = 0; i < 3; ++i) {
            Vertex* a = t->corners.At(i);
            Vertex* b = t->corners.At((i + 1) % 3);
            // Ordering the pair by pointer makes an edge shared by two trias a single set entry.
            edges.insert(a < b ? std::make_pair(a, b) : std::make_pair(b, a));
        }
    EXPECT_EQ(slots, int(edges.size()));
}

TEST(Lattice, SurfaceAndHandlesFollowTheSize)
{
    Board board;
    board.Build(6, 4, 12.0f);
    EXPECT_FLOAT_EQ(board.surface.HalfWidth(), 3.5f);
    EXPECT_FLOAT_EQ(board.surface.HalfHeight(), 3.5f);
    board.SetAspect(1.5f);
    // The expected 18 is the height 12 times the aspect 1.5.
    EXPECT_FLOAT_EQ(board.viewWidth, 18.0f);
    EXPECT_NEAR(board.flipXHandle.x, -7.8f, 1e-4f);
    EXPECT_NEAR(board.flipXHandle.y, -4.8f, 1e-4f);
    EXPECT_EQ(board.flipYHandle.x, board.flipXHandle.x);
    EXPECT_EQ(board.flipYHandle.y, board.flipXHandle.y);
    board.Build(2, 8, 9.0f);
    // Rebuilding to 2 x 8 changes both half extents, so Build resizes the surface and does not
    // keep the first size.
    EXPECT_FLOAT_EQ(board.surface.HalfWidth(), 5.5f);
    EXPECT_FLOAT_EQ(board.surface.HalfHeight(), 1.5f);
}

TEST(Lattice, BuildPostsSizeAndASecondBuildClearsPieces)
{
    RecordingNotifier posted;
    Board board;
    board.SetNotifier(&posted);
    board.Build(6, 4, 12.0f);
    // A claimed tria and a selected piece give the second Build something to clear; SelectPiece
    // counts pieces from 1.
    board.ClaimTria(1);
    board.AddPiece(0, 0, 0, 0);
    board.SelectPiece(1);
    ASSERT_NE(board.current, nullptr);
    board.Build(2, 8, 9.0f);
    EXPECT_EQ(board.pieces.Count(), 0);
    EXPECT_EQ(board.current, nullptr);
    // Each Build posts one BoardSize notification carrying rows, then cols, in build order.
    ASSERT_EQ(posted.posted.size(), 2u);
    EXPECT_EQ(posted.posted[0], (Notification{NotificationKind::BoardSize, 6, 4}));
    EXPECT_EQ(posted.posted[1], (Notification{NotificationKind::BoardSize, 2, 8}));
}
