/*
 * Records a blit as data: the destination takes the source's size plus the material and pass, and
 * no pixels are touched.
 */
#include "engine/render/ImageEffect.h"

namespace engine {

void Graphics::Blit(const RenderTarget& source, RenderTarget& destination, const Material* material, int pass) {
    destination.width = source.width;
    destination.height = source.height;
    destination.material = material;
    destination.pass = pass;
}

}  // namespace engine
