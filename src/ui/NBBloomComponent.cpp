/*
 * Copies the source frame to the destination without reading `intensity` or `threshold`.
 */
#include "ui/NBBloomComponent.h"

namespace Nimbo::ImageEffect {

void NBBloomComponent::OnRenderImage(engine::RenderTarget& source, engine::RenderTarget& destination) {
    engine::Graphics::Blit(source, destination);
}

}  // namespace Nimbo::ImageEffect
