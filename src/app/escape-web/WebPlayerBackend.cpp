/*
 * Connects the page's web backend to a started engine, and turns the canvas into a PNG file.
 * Attach hands over the draw list that the backend shows, and the screenshot reads back the pixels
 * of the current GL context.
 */
#include "WebPlayerBackend.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/backends/web/WebAudioMixer.h"
#include "engine/render/RenderSystem.h"
#include "engine/sound/SoundModule.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace escape_player {

void WebPlayerBackend::Attach(engine::Engine& engine) {
    const auto* render = engine.GetModule<engine::RenderSystem>();
    // The backend is given a bare pointer into the render module, so Detach has to clear it before
    // the engine is destroyed. Without a render module it is null.
    m_Backend->SetDrawList(render ? &render->GetDrawList() : nullptr);
    // A script plays on a fixed clock, faster than sound could follow: it stays silent.
    if (auto* sound = engine::SoundModule::Find(); sound && m_Sound) sound->SetMixer(std::make_unique<engine::WebAudioMixer>());
}

bool WebPlayerBackend::SaveScreenshot(const std::filesystem::path& file) {
    const engine::ScreenState screen = m_Backend->GetScreen();
    const int width = screen.width, height = screen.height;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Rows come without padding, which the buffer size and the width * 4 stride below count on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The context's rows start at the bottom; a PNG's at the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        // For a height of 3, output row 0 is read row 2, row 1 stays in the middle, and row 2 is
        // read row 0.
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    if (stbi_write_png(file.c_str(), width, height, 4, flipped.data(), static_cast<int>(row)) == 0) {
        engine::Log::Error(engine::Str("page: cannot write the screenshot ", file.string()));
        return false;
    }
    return true;
}

}  // namespace escape_player
