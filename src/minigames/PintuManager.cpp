/*
 * Lays out the jigsaw when its room starts. Awake numbers the pieces by child order, picks and
 * repairs a layout, stores it if the puzzle controller would otherwise begin from different data,
 * and then places each piece on an anchor or on a computed grid cell. Slots, piece numbers and the
 * stored array must stay in step, because later swaps are reported as slot numbers.
 */
#include "minigames/PintuManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/MTAnswervo.h"
#include "minigames/MinigamesSaveStore.h"
#include "minigames/PintuItem.h"

namespace Qiro {
std::vector<PintuItem*> PintuManager::Pieces() const {
    std::vector<PintuItem*> pieces;
    for (const auto& child : GetGameObject().GetChildren()) {
        if (auto* piece = child->GetComponent<PintuItem>()) pieces.push_back(piece);
    }
    return pieces;
}

// Works in two passes: the first keeps each valid piece at its first slot, the second fills the
// gaps with the lowest unused pieces. For 3 pieces, {2, 2, 5} becomes {2, -1, -1} and then {2, 0,
// 1}. Only the first problem found is reported. The result is a permutation of 0 to pieceCount -
// 1, so callers may index the pieces with it unchecked.
std::vector<int> PintuManager::Repaired(const std::vector<int>& layout, int pieceCount, std::string& problem) {
    problem.clear();
    const auto count = static_cast<std::size_t>(std::max(pieceCount, 0));
    if (layout.size() != count) problem = engine::Str("it has ", layout.size(), " slots for ", count, " pieces");
    std::vector<int> repaired(count, -1);
    std::vector<bool> placed(count, false);
    for (std::size_t slot = 0; slot < count && slot < layout.size(); ++slot) {
        const int piece = layout[slot];
        if (piece < 0 || static_cast<std::size_t>(piece) >= count) {
            if (problem.empty()) problem = engine::Str("slot ", slot, " holds ", piece, ", which is no piece");
        } else if (placed[static_cast<std::size_t>(piece)]) {
            if (problem.empty()) problem = engine::Str("piece ", piece, " lies in two slots");
        } else {
            repaired[slot] = piece;
            placed[static_cast<std::size_t>(piece)] = true;
        }
    }
    std::size_t next = 0;
    // There are as many empty slots as unplaced pieces, so the search for the next free piece
    // stays inside the array.
    for (int& piece : repaired) {
        if (piece >= 0) continue;
        while (placed[next]) ++next;
        piece = static_cast<int>(next);
        placed[next] = true;
    }
    return repaired;
}

std::vector<int> PintuManager::StartLayout(std::string& problem) const {
    const QGameSaveDataManager* store = MinigamesSaveStore();
    const std::vector<int>* saved = store ? store->GetPuzzleData(mtIndex) : nullptr;
    const MTAnswervo* row = MTAnswervoCfgMgr::SP().GetConfig(mtIndex);
    const std::vector<int> none;
    // With neither a saved layout nor a row, the empty layout is repaired to 0, 1, 2 and so on.
    return Repaired(saved ? *saved : row ? row->InitPosArray : none, static_cast<int>(Pieces().size()), problem);
}

void PintuManager::Awake() {
    // Piece numbers come from the child order, which Init changes, so the list is taken before any
    // piece is placed.
    const std::vector<PintuItem*> pieces = Pieces();
    mPintuItemArray.assign(pieces.begin(), pieces.end());
    std::string problem;
    initIndexArray = StartLayout(problem);
    if (!problem.empty()) {
        engine::Log::Warning(engine::Str("PintuManager on '", GetGameObject().GetName(), "': the layout of puzzle ", mtIndex,
                                         " does not fit its pieces (", problem, "); repaired"));
    }
    // The controller restores its state later (its Start) and must play the layout shown.
    if (QGameSaveDataManager* store = MinigamesSaveStore()) {
        const std::vector<int>* saved = store->GetPuzzleData(mtIndex);
        const MTAnswervo* row = MTAnswervoCfgMgr::SP().GetConfig(mtIndex);
        // This is the data the controller starts from, which for an unsaved puzzle is InitIntArray
        // and not the InitPosArray used for the layout.
        const std::vector<int>* rules = saved ? saved : row ? &row->InitIntArray : nullptr;
        if (!rules || *rules != initIndexArray) store->SetPuzzleData(mtIndex, initIndexArray);
    }
    if (!mCustomPosArray.empty()) {
        for (std::size_t slot = 0; slot < mCustomPosArray.size() && slot < initIndexArray.size(); ++slot) {
            PintuItem* piece = pieces[static_cast<std::size_t>(initIndexArray[slot])];
            const engine::Transform* anchor = mCustomPosArray[slot].Get();
            if (!anchor) continue;
            const engine::Vector3 at = anchor->GetLocalPosition();
            const auto* renderer = piece->GetGameObject().GetComponent<engine::SpriteRenderer>();
            // With anchors a piece keeps its own sorting order, while the grid derives one from
            // the root and the slot.
            piece->Init(static_cast<int>(slot), {at.x, at.y}, renderer ? renderer->GetSortingOrder() : 0);
        }
        return;
    }
    InitPosInfo();
    InitItemPos();
}

void PintuManager::InitPosInfo() {
    mPosArray.assign(static_cast<std::size_t>(std::max(lineNum, 0)), std::vector<engine::Vector2>(static_cast<std::size_t>(std::max(colNum, 0))));
    // With 3 columns, cellWide 100 and offsetX 20, x0 is -(100 * 1 + 10) = -110. The columns lie
    // at -110, -10 and 90, and a cut at 2 moves the last to 110, which centres the grid on the
    // root.
    const float x0 = -(cellWide * static_cast<float>(lineNum / 2) + offsetX * 0.5f);
    const float y0 = (std::ceil(static_cast<float>(colNum) * 0.5f) - 1) * cellHigh + offsetY * 0.5f;
    for (int c = 0; c < lineNum; ++c) {
        for (int r = 0; r < colNum; ++r) {
            // The top left cell takes no gap, even when a cut index is 0.
            const bool first = c == 0 && r == 0;
            const float gx = !first && c >= cutLineNumArr ? offsetX : 0;
            const float gy = !first && r >= cutColNumArr ? -offsetY : 0;
            mPosArray[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = {x0 + cellWide * static_cast<float>(c) + gx,
                                                                                    y0 - cellHigh * static_cast<float>(r) + gy};
        }
    }
}

void PintuManager::InitItemPos() {
    const auto* rootRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    const int base = rootRenderer ? rootRenderer->GetSortingOrder() : 0;
    for (int r = 0; r < colNum; ++r) {
        for (int c = 0; c < lineNum; ++c) {
            // Slots run row by row: with 3 columns, column 1 of row 2 is slot 7.
            const auto slot = static_cast<std::size_t>(c + r * lineNum);
            // Slots beyond the pieces stay empty; pieces beyond the slots stay where they are.
            if (slot >= initIndexArray.size()) continue;
            PintuItem* piece = mPintuItemArray[static_cast<std::size_t>(initIndexArray[slot])].Get();
            // The + 1 puts slot 0 above the root's own picture, and each later slot above the one
            // before.
            if (piece) piece->Init(static_cast<int>(slot), mPosArray[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)], base + static_cast<int>(slot) + 1);
        }
    }
}

}  // namespace Qiro
