// BoardSurface: the textured quad behind the lattice. The texture is made
// from bitmap resource 150 the first time the surface is drawn with a context
// current; a missing or damaged bitmap leaves the surface untextured.
#pragma once

namespace ostrel {

class BoardSurface {
public:
    virtual ~BoardSurface() = default;

    void SetSize(float halfWidth, float halfHeight);
    // Names the bitmap resource; the texture itself is made at the first Draw.
    void LoadTexture(int resourceId);
    virtual void Draw();

    float HalfWidth() const { return sx; }
    float HalfHeight() const { return sy; }
    unsigned Texture() const { return texture; }

private:
    void CreateTexture();

    float sx = 4.0f;
    float sy = 3.0f;
    unsigned texture = 0;
    int bitmapId = 0;
    bool textureTried = false;
};

}  // namespace ostrel
