#include <GL/gl.h>
#include <cstdlib>
#include <gtest/gtest.h>

#include "render/OffscreenContext.h"

using namespace ostrel;

TEST(OffscreenContext, GivesACompatibilityContextAndReadsRowsTopDown)
{
    OffscreenContext gl;
    ASSERT_TRUE(gl.Create(64, 48)) << gl.Error();
    EXPECT_NE(gl.Description().find("OpenGL"), std::string::npos);
    EXPECT_EQ(gl.Description().find("OpenGL ES"), std::string::npos) << gl.Description();

    // The fixed-function pipeline is there: a matrix stack and a light answer.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glEnable(GL_LIGHT0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 24);

    // Red in the top ten rows (window rows count from the bottom), black below.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 48 - 10, 64, 10);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    RgbImage image = gl.ReadPixels();
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 48);
    ASSERT_EQ(image.rgb.size(), 64u * 48u * 3u);
    EXPECT_EQ(image.At(5, 0).r, 255);
    EXPECT_EQ(image.At(63, 9).r, 255);
    EXPECT_EQ(image.At(63, 10).r, 0);
    EXPECT_EQ(image.At(0, 47).r, 0);

    // A new size keeps the context: the clear colour set above is still in force.
    ASSERT_TRUE(gl.Resize(30, 20)) << gl.Error();
    glClear(GL_COLOR_BUFFER_BIT);
    image = gl.ReadPixels();
    EXPECT_EQ(image.width, 30);
    EXPECT_EQ(image.height, 20);
    EXPECT_EQ(image.At(29, 19).r, 255);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 30);
    EXPECT_EQ(viewport[3], 20);
}

TEST(OffscreenContext, RefusesAnEmptyFramebuffer)
{
    OffscreenContext gl;
    EXPECT_FALSE(gl.Create(0, 10));
    EXPECT_FALSE(gl.IsValid());
    EXPECT_FALSE(gl.Error().empty());
    EXPECT_TRUE(gl.ReadPixels().rgb.empty());
    EXPECT_FALSE(gl.Resize(10, 10));
}

// Without an EGL driver the context reports why instead of crashing. Runs in a
// fresh process, since EGL reads its driver list once per process.
TEST(OffscreenContextDeathTest, SaysWhyWhenEglHasNoDriver)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl_vendor.json", 1);
            OffscreenContext gl;
            const bool made = gl.Create(8, 8);
            std::fprintf(stderr, "error: %s\n", gl.Error().c_str());
            std::exit(made || gl.IsValid() || gl.Error().empty() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "error: .*EGL");
}
