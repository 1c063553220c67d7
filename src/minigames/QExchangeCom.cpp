/*
 * Carries out the swap when one jigsaw piece is dropped on another. The two pieces trade world
 * position, sibling index and sorting order, and the controller is told which two slots were
 * exchanged. Sibling indices serve as slot numbers, so they must keep matching the controller's
 * layout.
 */
#include "minigames/QExchangeCom.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Utils.h"
#include "items/QDropCom.h"
#include "minigames/GamePlayInput.h"
#include "minigames/QGamePlayContext.h"

namespace Qiro {

void QExchangeCom::Awake() {
    mGamePlayContext = engine::Ref<QGamePlayContext>(GetGameObject().GetComponentInParent<QGamePlayContext>(true));
    Utils::AddMissComponment<QDropCom>(GetGameObject()).dropCallBack.Connect([this](Nimbo::DragDataInfo& info) { OnDrop(info); }, this);
}

void QExchangeCom::OnDestroy() {
    if (auto* drop = GetGameObject().GetComponent<QDropCom>()) drop->dropCallBack.DisconnectOwner(this);
}

void QExchangeCom::OnDrop(Nimbo::DragDataInfo& dragDataInfo) {
    auto* dragged = dynamic_cast<engine::GameObject*>(dragDataInfo.Data.GetObject());
    engine::GameObject& target = GetGameObject();
    if (!dragged) return;
    // The dragged piece is shown again before any check, so a refused drop does not leave it
    // hidden.
    dragged->SetActive(true);
    // Only pieces of one jigsaw trade slots; another object is merely shown again.
    if (dragged == &target || dragged->GetParentObject() != target.GetParentObject()) return;
    const engine::Vector3 targetPosition = target.GetTransform().GetPosition();
    target.GetTransform().SetPosition(dragged->GetTransform().GetPosition());
    dragged->GetTransform().SetPosition(targetPosition);
    target.SetActive(true);
    // Both indices are read before either piece moves, because moving one child can shift the
    // other. The controller thus receives the slots as they were before the swap.
    const int a = dragged->GetTransform().GetSiblingIndex();
    const int b = target.GetTransform().GetSiblingIndex();
    if (QGamePlayContext* context = mGamePlayContext.Get()) context->UpdateItem(SwapInput{a, b}.ToArgs());
    dragged->GetTransform().SetSiblingIndex(b);
    target.GetTransform().SetSiblingIndex(a);
    auto* draggedRenderer = dragged->GetComponent<engine::SpriteRenderer>();
    auto* targetRenderer = target.GetComponent<engine::SpriteRenderer>();
    // Orders are traded only when both pieces have a renderer; otherwise each keeps its own.
    if (draggedRenderer && targetRenderer) {
        const int order = draggedRenderer->GetSortingOrder();
        draggedRenderer->SetSortingOrder(targetRenderer->GetSortingOrder());
        targetRenderer->SetSortingOrder(order);
    }
}

}  // namespace Qiro
