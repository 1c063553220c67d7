#pragma once

namespace engine {

// The page's two WebGL programs. Sprites: screen-pixel positions (origin bottom left),
// texture coordinates and a vertex colour the texel is multiplied by; a flag turns the
// texel grey first, another draws the plain colour. The vignette: a screen-sized quad whose
// colour covers more of the frame the farther from the centre (SdlVignettePass's rule).
class WebGlPrograms {
public:
    struct Sprite {
        unsigned program = 0;
        int position = -1, uv = -1, color = -1;  // attributes
        int screen = -1, texture = -1, grey = -1, textured = -1;
    };
    struct Vignette {
        unsigned program = 0;
        int position = -1;
        int color = -1, center = -1, settings = -1, aspect = -1;
    };

    // False, with a diagnostic, when the context refuses a shader.
    bool Build();
    const Sprite& GetSprite() const { return m_Sprite; }
    const Vignette& GetVignette() const { return m_Vignette; }

private:
    Sprite m_Sprite;
    Vignette m_Vignette;
};

}  // namespace engine
