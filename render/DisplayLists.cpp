/*
 * Keeps one file-wide set of display list ids and fills it in BuildDisplayLists; DisplayLists and
 * DigitBase hand those ids to the drawing code. SetGlBaseline sets the lighting, shading and
 * texture state the drawing relies on. Both need a current context.
 */
#include "render/DisplayLists.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
#include <vector>

#include "render/TileGeometry.h"

namespace ostrel {

namespace {

DisplayListIds ids;

// Gives every vertex the face's one normal, so the triangle lights flat even with smooth shading
// on.
void EmitFlatTriangle(const FlatTriangle& t)
{
    glBegin(GL_TRIANGLES);
    glNormal3fv(t.normal.Data());
    glVertex3fv(t.a.Data());
    glNormal3fv(t.normal.Data());
    glVertex3fv(t.b.Data());
    glNormal3fv(t.normal.Data());
    glVertex3fv(t.c.Data());
    glEnd();
}

unsigned CompileFaces(const std::array<FlatTriangle, 12>& faces)
{
    const unsigned list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    for (const FlatTriangle& t : faces)
        EmitFlatTriangle(t);
    glEndList();
    return list;
}

GLUquadric* NewSmoothQuadric()
{
    GLUquadric* q = gluNewQuadric();
    gluQuadricDrawStyle(q, GLU_FILL);
    gluQuadricOrientation(q, GLU_OUTSIDE);
    gluQuadricNormals(q, GLU_SMOOTH);
    return q;
}

}  // namespace

// Falls back to the scale-1 glyphs when larger ones are not built: scale 5 gives digitBase3 once
// built, while scale 0 or 1 gives digitBase.
unsigned DigitBase(int scale)
{
    if (scale >= 3 && ids.digitBase3)
        return ids.digitBase3;
    if (scale == 2 && ids.digitBase2)
        return ids.digitBase2;
    return ids.digitBase;
}

const DisplayListIds& DisplayLists()
{
    return ids;
}

void SetGlBaseline()
{
    glEnable(GL_DEPTH_TEST);
    glClearDepth(1.0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glEnable(GL_LIGHTING);
    // Two-sided lighting lets back faces use their own back material, as the turn-over arrows do.
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_COLOR_MATERIAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void BuildDisplayLists()
{
    GLUquadric* sphere = NewSmoothQuadric();
    ids.sphereList = glGenLists(1);
    glNewList(ids.sphereList, GL_COMPILE);
    gluSphere(sphere, double(0.1f), 20, 15);
    glEndList();
    gluDeleteQuadric(sphere);

    ids.tileList = CompileFaces(TileFaces());

    GLUquadric* rod = NewSmoothQuadric();
    ids.linkList = glGenLists(1);
    glNewList(ids.linkList, GL_COMPILE);
    // The rotation and translation are compiled into the list, so the rod runs along x from -0.25
    // to 0.25, and callers must push and pop the matrix around it.
    glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
    glTranslatef(0.0f, 0.0f, -0.25f);
    gluCylinder(rod, double(0.15f), double(0.15f), 0.5, 15, 4);
    glEndList();
    gluDeleteQuadric(rod);

    // Glyph rows are byte-packed, and this alignment stays set after the build.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    ids.digitBase = glGenLists(10);
    for (int d = 0; d < 10; ++d) {
        glNewList(ids.digitBase + d, GL_COMPILE);
        // An origin of 4 and 5 pixels shifts the glyph left and down from the raster position, and
        // each glyph advances the raster position 11 pixels for the next digit.
        glBitmap(kGlyphWidth, kGlyphHeight, 4.0f, 5.0f, 11.0f, 0.0f, DigitGlyph(d).data());
        glEndList();
    }

    ids.handleList = CompileFaces(HandleFaces());

    // Each glyph pixel becomes a scale x scale block, origin and advance
    // scaled alike, so that a label looks the same at any device pixel ratio.
    for (int scale = 2; scale <= kMaxGlyphScale; ++scale) {
        const unsigned base = glGenLists(10);
        const int width = kGlyphWidth * scale, height = kGlyphHeight * scale;
        // Rows round up to whole bytes: 20 pixels need 3 bytes.
        const int rowBytes = (width + 7) / 8;
        for (int d = 0; d < 10; ++d) {
            std::vector<std::uint8_t> bits(std::size_t(rowBytes * height), 0);
            const auto& glyph = DigitGlyph(d);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (glyph[std::size_t(y / scale)] & (0x80u >> unsigned(x / scale)))
                        bits[std::size_t(y * rowBytes + x / 8)] |= std::uint8_t(0x80u >> unsigned(x % 8));
            glNewList(base + unsigned(d), GL_COMPILE);
            glBitmap(width, height, 4.0f * float(scale), 5.0f * float(scale), 11.0f * float(scale), 0.0f, bits.data());
            glEndList();
        }
        (scale == 2 ? ids.digitBase2 : ids.digitBase3) = base;
    }
}

}  // namespace ostrel
