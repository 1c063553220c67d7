#pragma once

namespace engine {
class ReadContext;
}

namespace Qiro {

class CutObjAnimCom;
class ExternalBtn;
class PasswordBtnBase;
class PasswordCtrl;
class Level7_MoveByMouse;
class PasswordHuakuai;
class PintuItem;
class PintuManager;
class QHanoiManager;
class QGamePlayContext;

// What the loader checks of the mini-games' content once a scene or template is read, so
// that a puzzle or lock that cannot work is reported with its file and object path when
// it loads rather than found unanswering in play.
class MinigamesChecks {
public:
    // A row for mtIndex, and cells inside the row's starting values.
    static void Puzzle(QGamePlayContext& controller, engine::ReadContext& ctx);
    // Faces and a frame.
    static void Reel(CutObjAnimCom& reel, engine::ReadContext& ctx);
    static void Lock(PasswordCtrl& lock, engine::ReadContext& ctx);
    // A lock to send to on the parent.
    static void LockButton(PasswordBtnBase& button, engine::ReadContext& ctx);
    static void ExtraButton(ExternalBtn& button, engine::ReadContext& ctx);
    // Stops, and a button that moves it.
    static void Slider(PasswordHuakuai& slider, engine::ReadContext& ctx);
    // Three pillars, discs, and a starting pillar among them.
    static void Hanoi(QHanoiManager& manager, engine::ReadContext& ctx);
    // A pieces controller for it above, as many slots as pieces, and a layout of them.
    static void Jigsaw(PintuManager& manager, engine::ReadContext& ctx);
    // A row in the item table, which it is dragged by.
    static void JigsawPiece(PintuItem& piece, engine::ReadContext& ctx);
    // A rail that is not empty.
    static void Rail(Level7_MoveByMouse& slider, engine::ReadContext& ctx);
};

}  // namespace Qiro
