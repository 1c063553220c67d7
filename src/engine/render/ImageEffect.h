#pragma once

namespace engine {

class Material;

// A camera's drawn frame as its image effects see it: its size in pixels, and after a
// blit, the material (and pass) it was drawn through.
struct RenderTarget {
    int width = 0;
    int height = 0;
    const Material* material = nullptr;  // nullptr: copied unchanged
    int pass = -1;
};

// A component on a camera's object that post-processes the camera's frame: it is handed
// the frame (source) and where the result goes (destination) once per rendered frame,
// and blits one into the other, usually through a material of its own.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(RenderTarget& source, RenderTarget& destination) = 0;
};

// Drawing between render targets.
class Graphics {
public:
    // Draws source into destination through the material's pass (all passes when -1).
    // NOTE: the material must outlive the frame (effects keep theirs as members).
    static void Blit(const RenderTarget& source, RenderTarget& destination, const Material* material = nullptr, int pass = -1);
};

}  // namespace engine
