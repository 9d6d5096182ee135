// The scene drawn offscreen and read back: colours where the model says each
// object lies, projected through the matrices of the frame itself.
#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "GlTestSupport.h"
#include "render/BmpImage.h"
#include "render/Materials.h"
#include "resources/ResourceStore.h"

using namespace ostrel;
using namespace ostrel::test;

namespace {

constexpr int kW = 800;
constexpr int kH = 600;

// Board points where one piece's part lies clear of every other piece's parts.
struct PartSpot {
    Piece* piece;
    Vec3 where;
};

float NearestOtherPart(const Board& board, const Piece* self, const Vec3& p)
{
    float nearest = 1e9f;
    for (Piece* piece : board.pieces)
        if (piece != self)
            for (Tria* part : piece->parts)
                nearest = std::min(nearest, p.PlanarDistance(piece->PartLocation(*part)));
    return nearest;
}

bool OnSurface(const Board& board, const Vec3& p, float margin)
{
    return std::fabs(p.x) < board.surface.HalfWidth() + margin && std::fabs(p.y) < board.surface.HalfHeight() + margin;
}

bool InView(const Board& board, const Vec3& p)
{
    return std::fabs(p.x) < board.viewWidth / 2 - 0.5f && std::fabs(p.y) < board.height / 2 - 0.5f;
}

// One part of the piece that lies off the surface, inside the view and at
// least a unit away from every other piece; nothing when there is none.
std::optional<Vec3> ClearPart(const Board& board, const Piece* piece, bool offSurface = true)
{
    for (Tria* part : piece->parts) {
        const Vec3 p = piece->PartLocation(*part);
        if (InView(board, p) && NearestOtherPart(board, piece, p) > 1.0f && (!offSurface || !OnSurface(board, p, 0.5f)))
            return p;
    }
    return std::nullopt;
}

// Nothing of any piece within radius of p.
bool FreeOfPieces(const Board& board, const Vec3& p, float radius)
{
    return NearestOtherPart(board, nullptr, p) > radius;
}

// Points of the board plane with nothing drawn on them but the surface.
bool BareSurface(const Board& board, const Vec3& p)
{
    if (!FreeOfPieces(board, p, 1.0f) || !OnSurface(board, p, -0.3f))
        return false;
    for (Vertex* v : board.vertices)
        if (p.PlanarDistance(*v) < 0.3f)
            return false;
    return true;
}

Vec3 Midpoint(const Vec3& a, const Vec3& b)
{
    return Vec3((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
}

// Mean colour of a square patch.
struct Mean {
    double r = 0, g = 0, b = 0;
};
Mean MeanAround(const RgbImage& image, Pixel p, int radius)
{
    Mean m;
    int n = 0;
    for (int y = p.y - radius; y <= p.y + radius; ++y)
        for (int x = p.x - radius; x <= p.x + radius; ++x) {
            const Rgb c = image.At(x, y);
            m.r += c.r;
            m.g += c.g;
            m.b += c.b;
            ++n;
        }
    m.r /= n;
    m.g /= n;
    m.b /= n;
    return m;
}

class Level141 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.Ready());
        ASSERT_TRUE(gl.LoadLevel(141));
        gl.board.SelectPiece(Board::kDeselectAll);
    }
    GlScene gl{kW, kH};
};

}  // namespace

TEST_F(Level141, PiecesAreBlueWhenFreeGreenWhenPlacedAndGlowWhenSelected)
{
    Board& board = gl.board;
    const RgbImage& image = gl.Draw();
    int freeChecked = 0;
    for (int n = 2; n <= board.pieces.Count(); ++n) {
        Piece* piece = board.PieceAt(n);
        ASSERT_EQ(piece->state, Piece::Free);
        const auto spot = ClearPart(board, piece);
        if (!spot)
            continue;
        ++freeChecked;
        const Rgb c = image.At(gl.Project(*spot).x, gl.Project(*spot).y);
        EXPECT_TRUE(IsBlue(c)) << "piece " << n << " at " << spot->x << ", " << spot->y << ": " << Describe(c);
    }
    EXPECT_GE(freeChecked, 5);

    Piece* placed = board.PieceAt(1);
    ASSERT_EQ(placed->state, Piece::Placed);
    for (Tria* part : placed->parts) {
        const Pixel p = gl.Project(placed->PartLocation(*part));
        EXPECT_TRUE(IsGreen(image.At(p.x, p.y))) << "part " << part->index << ": " << Describe(image.At(p.x, p.y));
    }

    // The glow adds dark red to a free and to a placed piece; nothing else changes.
    const Vec3 freeSpot = *ClearPart(board, board.PieceAt(2));
    const Vec3 placedSpot = placed->PartLocation(*placed->parts.At(0));
    const Rgb freeBefore = image.At(gl.Project(freeSpot).x, gl.Project(freeSpot).y);
    const Rgb placedBefore = image.At(gl.Project(placedSpot).x, gl.Project(placedSpot).y);
    for (int n : {2, 1}) {
        board.SelectPiece(n);
        const RgbImage& glowing = gl.Draw();
        const Vec3 spot = n == 2 ? freeSpot : placedSpot;
        const Rgb before = n == 2 ? freeBefore : placedBefore;
        const Rgb after = glowing.At(gl.Project(spot).x, gl.Project(spot).y);
        EXPECT_GE(int(after.r), int(before.r) + 60)
            << "piece " << n << ": " << Describe(before) << " -> " << Describe(after);
        EXPECT_NEAR(after.g, before.g, 12);
        EXPECT_NEAR(after.b, before.b, 12);
        const Vec3 other = n == 2 ? placedSpot : freeSpot;
        const Pixel o = gl.Project(other);
        const Rgb unchanged = n == 2 ? placedBefore : freeBefore;
        EXPECT_NEAR(glowing.At(o.x, o.y).r, unchanged.r, 2) << "only the selected piece glows";
    }
}

TEST_F(Level141, VertexSpheresAreOrangeAndLightGreyOnTheCornersUnderAFittingPiece)
{
    Board& board = gl.board;
    const RgbImage& image = gl.Draw();
    int checked = 0;
    for (Vertex* v : board.vertices) {
        if (!FreeOfPieces(board, *v, 0.8f))
            continue;
        ++checked;
        const Pixel p = gl.Project(*v);
        EXPECT_TRUE(IsOrangeSphere(image.At(p.x, p.y))) << v->x << ", " << v->y << ": " << Describe(image.At(p.x, p.y));
    }
    EXPECT_GE(checked, 15);

    // Piece 6 lies unturned; dragged onto its home it fits, not yet dropped.
    Piece* piece = board.PieceAt(6);
    ASSERT_FALSE(piece->flipX.IsFlipped() || piece->flipY.IsFlipped());
    board.SelectPiece(6);
    board.Drag(piece->HomeCentre().x - piece->location.x, piece->HomeCentre().y - piece->location.y);
    ASSERT_EQ(piece->state, Piece::Fits);
    const RgbImage& fitting = gl.Draw();
    int grey = 0, orange = 0;
    for (Vertex* v : board.vertices) {
        const Pixel p = gl.Project(*v);
        const Rgb c = fitting.At(p.x, p.y);
        if (v->state == 1) {
            ++grey;
            EXPECT_TRUE(IsGreySphere(c)) << "covered corner " << v->x << ", " << v->y << ": " << Describe(c);
        } else if (FreeOfPieces(board, *v, 0.8f)) {
            ++orange;
            EXPECT_TRUE(IsOrangeSphere(c)) << v->x << ", " << v->y << ": " << Describe(c);
        }
    }
    EXPECT_GE(grey, 6);
    EXPECT_GE(orange, 10);

    // Dropped, the piece is placed and the corners go back to orange.
    board.Drop();
    ASSERT_EQ(piece->state, Piece::Placed);
    const RgbImage& dropped = gl.Draw();
    for (Tria* t : piece->cover)
        for (Vertex* v : t->corners) {
            const Pixel p = gl.Project(*v);
            EXPECT_TRUE(IsOrangeSphere(dropped.At(p.x, p.y))) << Describe(dropped.At(p.x, p.y));
        }
}

TEST_F(Level141, FlipHandlesAreTwoRedArrowsAtTheLowerLeft)
{
    Board& board = gl.board;
    const FlipHandle& h = board.flipXHandle;
    // The arrows run from about 0.5 to 1.75 from their common point: along +x
    // for the horizontal flip, along +y for the vertical one.
    const Vec3 alongX(h.x + 1.1f, h.y, 0), alongY(h.x, h.y + 1.1f, 0), corner(h.x + 0.2f, h.y + 0.2f, 0);
    for (RenderMode mode : {RenderMode::Draw, RenderMode::Preview}) {
        const RgbImage& image = gl.Draw(mode);
        for (const Vec3& tip : {alongX, alongY}) {
            const Pixel p = gl.Project(tip);
            EXPECT_LT(p.x, kW / 4);
            EXPECT_GT(p.y, kH * 3 / 4);
            if (mode == RenderMode::Draw)
                EXPECT_TRUE(IsRed(image.At(p.x, p.y))) << Describe(image.At(p.x, p.y));
            else
                EXPECT_TRUE(IsBlack(image.At(p.x, p.y)))
                    << "no handles in the preview: " << Describe(image.At(p.x, p.y));
        }
        // The two arrows leave their corner open.
        const Pixel c = gl.Project(corner);
        EXPECT_TRUE(IsBlack(image.At(c.x, c.y))) << Describe(image.At(c.x, c.y));
    }
}

TEST_F(Level141, GridAndLabelsAreDrawnOnlyWhenTheirFlagsAreSet)
{
    Board& board = gl.board;
    // A tria with no piece on or near it, and one under the placed piece.
    Tria* bare = nullptr;
    for (Tria* t : board.trias)
        if (FreeOfPieces(board, *t, 1.2f)) {
            bare = t;
            break;
        }
    ASSERT_NE(bare, nullptr);
    Tria* covered = board.PieceAt(1)->cover.At(0);
    struct Case {
        bool grid, indices;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        board.showTriaGrid = c.grid;
        board.showIndices = c.indices;
        const RgbImage& image = gl.Draw();
        for (Tria* t : {bare, covered}) {
            SCOPED_TRACE(::testing::Message() << "tria " << t->index << " grid " << c.grid << " indices " << c.indices);
            // Lines and digits lie on top of the surface and of the pieces alike.
            const Pixel edge = gl.Project(Midpoint(*t->corners.At(0), *t->corners.At(1)));
            EXPECT_EQ(CountAround(image, edge, 1, IsYellowLine) > 0, c.grid);
            const Pixel centre = gl.Project(*t);
            EXPECT_EQ(CountAround(image, centre, 6, IsCyanLabel) >= 8, c.indices);
            EXPECT_EQ(CountAround(image, centre, 6, IsCyanLabel) > 0, c.indices);
        }
    }
}

TEST_F(Level141, TheTexturedSurfaceLiesBehindEverything)
{
    Board& board = gl.board;
    const RgbImage& image = gl.Draw();
    // Bare surface: dark red and brown, never blue.
    int bare = 0;
    for (float y = -3.0f; y <= 3.0f; y += 0.5f)
        for (float x = -4.0f; x <= 4.0f; x += 0.5f) {
            const Vec3 p(x, y, 0);
            if (!BareSurface(board, p))
                continue;
            ++bare;
            const Mean m = MeanAround(image, gl.Project(p), 2);
            EXPECT_GT(m.r, m.g) << x << ", " << y;
            EXPECT_LT(m.r, 150) << x << ", " << y;
            EXPECT_LT(m.b, 5) << x << ", " << y;
        }
    EXPECT_GE(bare, 10);
    // Over the whole quad the texture averages a dark red.
    const float sx = board.surface.HalfWidth(), sy = board.surface.HalfHeight();
    const Pixel lo = gl.Project(-sx, sy), hi = gl.Project(sx, -sy);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = lo.y + 2; y < hi.y - 1; ++y)
        for (int x = lo.x + 2; x < hi.x - 1; ++x)
            if (BareSurface(board, Vec3((float(x) - kW / 2) / 50, (kH / 2 - float(y)) / 50, 0))) {
                const Rgb c = image.At(x, y);
                r += c.r, g += c.g, b += c.b, ++n;
            }
    ASSERT_GT(n, 1000);
    EXPECT_GT(r / n, 25);
    EXPECT_LT(r / n, 90);
    EXPECT_LT(g / n, r / n / 2);
    EXPECT_LT(b / n, 2);
    // The quad ends at its half sizes: black just outside every side.
    for (const Vec3& outside :
         {Vec3(0, sy + 0.1f, 0), Vec3(0, -sy - 0.1f, 0), Vec3(sx + 0.1f, 0, 0), Vec3(-sx - 0.1f, 0, 0)})
        if (FreeOfPieces(board, outside, 1.0f)) {
            const Pixel p = gl.Project(outside);
            EXPECT_TRUE(IsBlack(image.At(p.x, p.y))) << outside.x << ", " << outside.y;
        }

    // A translucent piece over the surface adds to it: moved away, the
    // surface colour under it comes back, which the piece had kept showing.
    // Piece 7 goes with its first part to the bare margin right of the lattice.
    Piece* piece = board.PieceAt(7);
    const Vec3 first = piece->PartLocation(*piece->parts.At(0));
    std::optional<Vec3> spot;
    for (float y = -3.0f; y <= 3.0f && !spot; y += 0.25f) {
        const Vec3 target(sx - 0.6f, y, 0);
        piece->MoveBy(target.x - first.x, target.y - first.y);
        if (NearestOtherPart(board, piece, target) > 1.0f && piece->state == Piece::Free)
            spot = target;
        else
            piece->MoveBy(first.x - target.x, first.y - target.y);
    }
    ASSERT_TRUE(spot);
    const Pixel p = gl.Project(*spot);
    const Rgb withPiece = gl.Draw().At(p.x, p.y);
    piece->MoveBy(30.0f, 0.0f);
    const Rgb surface = gl.Draw().At(p.x, p.y);
    EXPECT_GE(int(withPiece.b), int(surface.b) + 80) << Describe(withPiece) << " over " << Describe(surface);
    EXPECT_GE(int(withPiece.r), int(surface.r) - 3) << Describe(withPiece) << " over " << Describe(surface);
    EXPECT_TRUE(IsSurface(surface)) << Describe(surface);
}

TEST(BoardTurn, TurnsEverythingOfTheBoard)
{
    for (int angle : {0, 35, 90, 320}) {
        SCOPED_TRACE(::testing::Message() << "turn " << angle);
        GlScene gl(kW, kH, angle);
        ASSERT_TRUE(gl.Ready());
        ASSERT_TRUE(gl.LoadLevel(141));
        Board& board = gl.board;
        board.SelectPiece(Board::kDeselectAll);
        board.showTriaGrid = true;
        board.showIndices = true;
        const RgbImage& image = gl.Draw();

        int top = kH, bottom = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (!IsBlack(image.At(x, y))) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (angle == 90) {
            // Edge-on, the board is a thin band through the middle.
            EXPECT_GE(top, kH / 2 - 12);
            EXPECT_LE(bottom, kH / 2 + 12);
            continue;
        }
        EXPECT_GT(bottom - top, kH / 2);

        // What the model places, projected through the turned frame, is there.
        int pieces = 0;
        for (Piece* piece : board.pieces)
            if (const auto spot = ClearPart(board, piece)) {
                ++pieces;
                const Pixel p = gl.Project(*spot);
                // Turned, the faces catch less light; the hue stays.
                const Rgb c = image.At(p.x, p.y);
                EXPECT_TRUE(c.b >= 50 && c.r <= 20 && c.g <= 20)
                    << "piece " << int(piece->number) << ": " << Describe(c);
            }
        EXPECT_GE(pieces, 5);
        const Pixel arrow = gl.Project(board.flipYHandle.x, board.flipYHandle.y + 1.1f);
        const Rgb red = image.At(arrow.x, arrow.y);
        EXPECT_TRUE(red.r >= 40 && red.g <= red.r / 4 && red.b <= red.r / 4) << Describe(red);
        int spheres = 0;
        for (Vertex* v : board.vertices)
            if (FreeOfPieces(board, *v, 0.8f)) {
                ++spheres;
                const Pixel p = gl.Project(*v);
                EXPECT_GE(image.At(p.x, p.y).r, 200) << Describe(image.At(p.x, p.y));
            }
        EXPECT_GE(spheres, 15);
        Tria* first = board.TriaAt(1);
        EXPECT_GT(CountAround(image, gl.Project(*first), 6, IsCyanLabel), 0);
    }
}

TEST(EmptyBoard, DrawsOnlyItsSurfaceAndTheTwoHandles)
{
    GlScene gl(kW, kH);
    ASSERT_TRUE(gl.Ready());
    Board& board = gl.board;
    const RgbImage& image = gl.Draw();
    const float sx = board.surface.HalfWidth(), sy = board.surface.HalfHeight();
    const FlipHandle& h = board.flipXHandle;
    const Pixel surfaceLo = gl.Project(-sx, sy), surfaceHi = gl.Project(sx, -sy);
    const Pixel handlesLo = gl.Project(h.x - 0.5f, h.y + 2.0f), handlesHi = gl.Project(h.x + 2.0f, h.y - 0.5f);
    int surface = 0, handles = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (IsBlack(image.At(x, y)))
                continue;
            const bool inSurface = x >= surfaceLo.x - 1 && x <= surfaceHi.x + 1 && y >= surfaceLo.y - 1 &&
                                   y <= surfaceHi.y + 1;
            const bool inHandles = x >= handlesLo.x && x <= handlesHi.x && y >= handlesLo.y && y <= handlesHi.y;
            surface += inSurface;
            handles += inHandles;
            ASSERT_TRUE(inSurface || inHandles) << "drawn at " << x << ", " << y;
        }
    EXPECT_GT(surface, 100);
    EXPECT_GT(handles, 50);
}

TEST(Frame, RaisesNoOpenGlErrorInAnyPass)
{
    GlScene gl(640, 480);
    ASSERT_TRUE(gl.Ready());
    ASSERT_TRUE(gl.LoadLevel(143));
    gl.board.showTriaGrid = true;
    gl.board.showIndices = true;
    while (glGetError() != GL_NO_ERROR) {}
    for (RenderMode mode : {RenderMode::Draw, RenderMode::Preview, RenderMode::Draw}) {
        gl.Draw(mode);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << int(mode);
    }
    gl.PickAt({320, 240});
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    GLint renderMode = 0;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    EXPECT_EQ(renderMode, GL_RENDER);
}

// What a frame leaves behind, and what the baseline and the board texture set:
// read from the context itself.
TEST(Frame, LeavesTheStateOfItsLastStepAndTheTextureItsDefaults)
{
    GlScene gl(320, 240);
    ASSERT_TRUE(gl.Ready());
    ASSERT_TRUE(gl.LoadLevel(137));
    GLint value = 0;
    glGetIntegerv(GL_BLEND_SRC, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &value);
    EXPECT_EQ(value, GL_ONE);
    GLfloat twoSided = 0;
    glGetFloatv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    EXPECT_EQ(twoSided, 1.0f);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    EXPECT_EQ(value, GL_MODULATE);

    gl.Draw();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_POLYGON_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    glGetIntegerv(GL_SHADE_MODEL, &value);
    EXPECT_EQ(value, GL_FLAT);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 0.0f);
    EXPECT_EQ(colour[1], 1.0f);
    EXPECT_EQ(colour[2], 1.0f);
    // The baseline's filters went to the default texture; the board's own
    // texture keeps OpenGL's defaults, served by its mipmaps.
    glBindTexture(GL_TEXTURE_2D, 0);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    EXPECT_EQ(value, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, gl.board.surface.Texture());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    EXPECT_EQ(value, GL_NEAREST_MIPMAP_LINEAR);
    GLint width = 0, smallest = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 6, GL_TEXTURE_WIDTH, &smallest);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(smallest, 1);
    // Texel rows are the bitmap's rows as stored, bottom row first, so the
    // bottom-left texel is the first pixel stored; bytes blue, green, red.
    const auto bytes = FindResource(ResourceType::Bitmap, Board::kTextureId);
    ASSERT_TRUE(bytes);
    const auto bitmap = ReadBmp(*bytes);
    ASSERT_TRUE(bitmap);
    std::vector<std::uint8_t> texels(64 * 64 * 3);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGR, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels, bitmap->bgr);
}

TEST(BoardSurfaceTexture, IsMadeAtTheFirstFrameNotWithTheBoard)
{
    GlScene gl(200, 150);
    ASSERT_TRUE(gl.Ready());
    EXPECT_EQ(gl.board.surface.Texture(), 0u);
    gl.Draw();
    const unsigned texture = gl.board.surface.Texture();
    ASSERT_NE(texture, 0u);
    EXPECT_TRUE(glIsTexture(texture));
    gl.Draw();
    EXPECT_EQ(gl.board.surface.Texture(), texture) << "made once";
}

TEST(PreviewPass, TurnsEveryPieceFiveDegreesPerFrame)
{
    GlScene gl(200, 150);
    ASSERT_TRUE(gl.Ready());
    ASSERT_TRUE(gl.LoadLevel(137));
    std::vector<int> before;
    for (Piece* piece : gl.board.pieces)
        before.push_back(piece->flipX.Angle());
    gl.Draw(RenderMode::Preview);
    gl.Draw(RenderMode::Preview);
    gl.Draw(RenderMode::Draw);
    int i = 0;
    for (Piece* piece : gl.board.pieces)
        EXPECT_EQ(piece->flipX.Angle(), (before[std::size_t(i++)] + 10) % 360);
}

// Single-tria pieces off the board, drawn unturned or turned over: the tile's
// apex points up for an upward tria and down for a downward one, and a
// top-to-bottom turn-over (FLIPY) reverses it while FLIPX does not.
TEST(Tiles, PointTheirApexTheWayTheirTriaPoints)
{
    struct Case {
        int tria;  // 1 points down, 13 (the first upward tria of a 6 x 2 board) up
        int flipx, flipy;
        bool apexUp;
    } cases[] = {{1, 0, 0, false}, {13, 0, 0, true}, {1, 0, 1, true}, {13, 0, 1, false}, {13, 1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tria " << c.tria << " flipx " << c.flipx << " flipy " << c.flipy);
        GlScene gl(kW, kH);
        ASSERT_TRUE(gl.Ready());
        ASSERT_TRUE(
            gl.LoadText("<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10.0\"><PIECE POSX=\"4.5\" POSY=\"1.0\" "
                        "FLIPX=\"" +
                        std::to_string(c.flipx) + "\" FLIPY=\"" + std::to_string(c.flipy) + "\"><PART INDEX=\"" +
                        std::to_string(c.tria) + "\"/></PIECE></BOARD>"));
        gl.board.SelectPiece(Board::kDeselectAll);
        const Piece* piece = gl.board.PieceAt(1);
        ASSERT_EQ(gl.board.TriaAt(c.tria)->orientation, c.tria == 1 ? -1 : 1);
        const RgbImage& image = gl.Draw();
        // The tile reaches 0.40 from its centre towards the apex, 0.20 towards the base.
        const Vec3 at = piece->location;
        const Pixel up = gl.Project(at.x, at.y + 0.3f), down = gl.Project(at.x, at.y - 0.3f);
        const Pixel centre = gl.Project(at.x, at.y);
        EXPECT_TRUE(IsBlue(image.At(centre.x, centre.y))) << Describe(image.At(centre.x, centre.y));
        EXPECT_EQ(IsBlue(image.At(up.x, up.y)), c.apexUp) << Describe(image.At(up.x, up.y));
        EXPECT_EQ(IsBlue(image.At(down.x, down.y)), !c.apexUp) << Describe(image.At(down.x, down.y));
        EXPECT_TRUE(IsBlack(image.At((c.apexUp ? down : up).x, (c.apexUp ? down : up).y)));
    }
}

namespace {

// The cyan pixels of one label: their count and bounding box.
struct Glyphs {
    int count = 0;
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

Glyphs CyanAround(const RgbImage& image, Pixel centre)
{
    Glyphs g;
    for (int y = centre.y - 8; y <= centre.y + 8; ++y)
        for (int x = centre.x - 7; x <= centre.x + 18; ++x)
            if (IsCyanLabel(image.At(x, y))) {
                ++g.count;
                g.left = std::min(g.left, x);
                g.right = std::max(g.right, x);
                g.top = std::min(g.top, y);
                g.bottom = std::max(g.bottom, y);
            }
    return g;
}

}  // namespace

// The digits are 8 x 11 bitmaps, bottom row first and the leftmost pixel in
// the high bit, centred on the tria's centroid and 11 pixels apart.
TEST(IndexLabels, DrawSevenSegmentDigitsFromTheCentroidOn)
{
    GlScene gl(kW, kH);
    ASSERT_TRUE(gl.Ready());
    ASSERT_TRUE(gl.LoadText("<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10.0\"></BOARD>"));
    gl.board.showIndices = true;
    const RgbImage& image = gl.Draw();

    // "7": a full top row, then the two rightmost columns down to the bottom.
    const Pixel seven = gl.Project(*gl.board.TriaAt(7));
    const Glyphs g7 = CyanAround(image, seven);
    EXPECT_EQ(g7.count, 8 + 2 * 10);
    EXPECT_EQ(g7.right - g7.left + 1, 8);
    EXPECT_EQ(g7.bottom - g7.top + 1, 11);
    EXPECT_NEAR(g7.left, seven.x - 4, 1);
    EXPECT_NEAR(g7.bottom, seven.y + 5, 1);
    for (int x = g7.left; x <= g7.right; ++x)
        EXPECT_TRUE(IsCyanLabel(image.At(x, g7.top))) << "top row at " << x;
    EXPECT_TRUE(IsCyanLabel(image.At(g7.right, g7.bottom)));
    EXPECT_FALSE(IsCyanLabel(image.At(g7.left, g7.bottom)));

    // "12": the stem of the 1 in the glyph's middle columns, the 2 eleven pixels on.
    const Pixel twelve = gl.Project(*gl.board.TriaAt(12));
    const Glyphs g12 = CyanAround(image, twelve);
    EXPECT_EQ(g12.count, 2 * 11 + (8 * 3 + 2 * 8));
    // Where the first glyph's box starts: 4 pixels left of the centroid, give
    // or take the rounding of the raster position.
    const int origin = g12.left - 3;
    EXPECT_NEAR(origin, twelve.x - 4, 1);
    EXPECT_EQ(g12.right, origin + 11 + 7);
    EXPECT_EQ(g12.bottom - g12.top + 1, 11);
    for (int y = g12.top; y <= g12.bottom; ++y) {
        EXPECT_TRUE(IsCyanLabel(image.At(g12.left, y)));
        EXPECT_TRUE(IsCyanLabel(image.At(g12.left + 1, y)));
        EXPECT_FALSE(IsCyanLabel(image.At(g12.left + 2, y)));
    }
    // The 2: its lower half has the stroke on the left, the upper on the right.
    const int twoLeft = origin + 11;
    EXPECT_TRUE(IsCyanLabel(image.At(twoLeft, g12.bottom - 2)));
    EXPECT_FALSE(IsCyanLabel(image.At(twoLeft + 7, g12.bottom - 2)));
    EXPECT_TRUE(IsCyanLabel(image.At(twoLeft + 7, g12.top + 2)));
    EXPECT_FALSE(IsCyanLabel(image.At(twoLeft, g12.top + 2)));
}
