#pragma once
#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/render/TextMesh.h"

namespace Lumo {

// A code panel built in a room's state machine: on entering its state it edits the text
// of `text` by `inputPassword` ("-1" removes the last character, "-2" empties it, anything
// else is appended; with isFixedLength a full text first loses its first character), and
// with isYzmm sends `yzmm` to its machine once the text is maxLength long; then finishes.
class LMInputPassword final : public engine::FsmStateAction {
public:
    engine::FsmBool isFixedLength;
    engine::FsmBool isYzmm;
    engine::FsmInt maxLength;
    engine::FsmString inputPassword;
    engine::Ref<engine::TextMesh> text;
    engine::FsmEvent yzmm;

    void OnEnter() override;
};

}  // namespace Lumo
