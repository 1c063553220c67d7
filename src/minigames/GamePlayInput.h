#pragma once
#include <optional>

#include "framework/NBEventArgs.h"

namespace Qiro {

// The two shapes an input of a rule puzzle takes, as a positional argument list: a cell
// input (cell index, direction, value; value -1 steps one symbol) from the cells and the
// controller's UpdateItemFunc, and a swap input (two piece indices) from the jigsaw.
// Reading a list of the other shape gives nothing, so a rule object ignores it.
struct CellInput {
    static constexpr int kStep = -1;

    int index = 0;
    bool isUp = false;
    int value = kStep;

    Nimbo::NBEventArgs ToArgs() const { return Nimbo::NBEventArgs{index, isUp, value}; }
    static std::optional<CellInput> Read(const Nimbo::NBEventArgs& args);
};

struct SwapInput {
    int first = 0;
    int second = 0;

    Nimbo::NBEventArgs ToArgs() const { return Nimbo::NBEventArgs{first, second}; }
    static std::optional<SwapInput> Read(const Nimbo::NBEventArgs& args);
};

}  // namespace Qiro
