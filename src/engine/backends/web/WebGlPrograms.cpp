/*
 * Holds the GLSL sources of the sprite and vignette programs and builds them. Build links each
 * pair of shaders through Link and Compile, which log a failure and return 0, and then looks up
 * the locations that the renderer uses to feed the programs. The names in the sources and in Build
 * must match, since a name that is not found only gives -1.
 */
#include "engine/backends/web/WebGlPrograms.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps pixels to clip space, which runs from -1 to 1: on a screen 800 wide, x = 600 becomes 600 /
// 800 * 2 - 1 = 0.5. No flip is needed, as both count up from the bottom.
constexpr const char* kSpriteVertex = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";

// Grey is taken before the multiplication, so a tint that is not grey itself would still colour
// the result.
constexpr const char* kSpriteFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform bool uGrey;
uniform bool uTextured;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vec4 texel = uTextured ? texture2D(uTexture, vUv) : vec4(1.0);
    if (uGrey) texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
    gl_FragColor = texel * vColor;
})";

// Positions are already in clip space; vUv turns them into 0 to 1 across the screen, the range in
// which the fragment shader compares them with uCenter.
constexpr const char* kVignetteVertex = R"(
attribute vec2 aPosition;
varying vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
})";

// The clear radius is 1.5 - intensity screen heights; coverage rises smoothly to full over
// the next `smoothness` heights.
constexpr const char* kVignetteFragment = R"(
precision highp float;
uniform vec4 uColor;
uniform vec2 uCenter;
uniform vec2 uSettings;
uniform float uAspect;
varying vec2 vUv;
void main() {
    vec2 d = vec2((vUv.x - uCenter.x) * uAspect, vUv.y - uCenter.y);
    float t = clamp((length(d) - (1.5 - uSettings.x)) / max(uSettings.y, 1e-4), 0.0, 1.0);
    gl_FragColor = vec4(uColor.rgb, t * t * (3.0 - 2.0 * t) * uColor.a);
})";

// Returns 0, which GL never gives to a real shader, when the source is refused; the log is cut to
// fit the buffer.
unsigned Compile(unsigned kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(Str("page: a shader does not compile: ", log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment) {
    const GLuint v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!v || !f) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and lives as long as the program, so nothing
    // else has to keep track of it.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("page: a shader program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

// Both programs are linked before either is checked, so one failed start logs the errors of both.
bool WebGlPrograms::Build() {
    m_Sprite.program = Link(kSpriteVertex, kSpriteFragment);
    m_Vignette.program = Link(kVignetteVertex, kVignetteFragment);
    if (!m_Sprite.program || !m_Vignette.program) return false;
    const GLuint s = m_Sprite.program;
    // Locations are assigned by the link, so they can be read only after it and hold until the
    // program is linked again.
    m_Sprite.position = glGetAttribLocation(s, "aPosition");
    m_Sprite.uv = glGetAttribLocation(s, "aUv");
    m_Sprite.color = glGetAttribLocation(s, "aColor");
    m_Sprite.screen = glGetUniformLocation(s, "uScreen");
    m_Sprite.texture = glGetUniformLocation(s, "uTexture");
    m_Sprite.grey = glGetUniformLocation(s, "uGrey");
    m_Sprite.textured = glGetUniformLocation(s, "uTextured");
    const GLuint v = m_Vignette.program;
    m_Vignette.position = glGetAttribLocation(v, "aPosition");
    m_Vignette.color = glGetUniformLocation(v, "uColor");
    m_Vignette.center = glGetUniformLocation(v, "uCenter");
    m_Vignette.settings = glGetUniformLocation(v, "uSettings");
    m_Vignette.aspect = glGetUniformLocation(v, "uAspect");
    return true;
}

}  // namespace engine
