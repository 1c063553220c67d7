/*
 * Reads inputs by position and gives either a complete one or nothing, so callers never see a
 * half-filled input.
 */
#include "minigames/GamePlayInput.h"

namespace Qiro {

std::optional<CellInput> CellInput::Read(const Nimbo::NBEventArgs& args) {
    const std::optional<int> index = args.TryGet<int>(0);
    const std::optional<bool> isUp = args.TryGet<bool>(1);
    const std::optional<int> value = args.TryGet<int>(2);
    if (!index || !isUp || !value) return std::nullopt;
    return CellInput{*index, *isUp, *value};
}

std::optional<SwapInput> SwapInput::Read(const Nimbo::NBEventArgs& args) {
    const std::optional<int> first = args.TryGet<int>(0);
    const std::optional<int> second = args.TryGet<int>(1);
    // A cell input is turned away here because its argument 1 is a bool, not an int.
    if (!first || !second) return std::nullopt;
    return SwapInput{*first, *second};
}

}  // namespace Qiro
