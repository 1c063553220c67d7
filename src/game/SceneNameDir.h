#pragma once

namespace Qiro {

// Where the scene-name label sits around its anchor.
enum class SceneNameDir { RightTop = 0, LeftTop = 1, RightBottom = 2, LeftBottom = 3, Top = 4, Bottom = 5, Left = 6, Right = 7 };

}  // namespace Qiro
