#pragma once
// Camera_Move_Size: a zoom of the camera on its object to a detail and back (the
// telescope's view of the chimney).
//
// Content, on the camera's object:
//   "cameraSize" the orthographic size zoomed in
//   "pos"        the camera's local position zoomed in
//   "time"       seconds each way
// Messages: "AnimFunc" zooms in from the camera's starting size and place; "ReAnimFunc"
// zooms back to them from wherever the camera is. Both ways share one clock, so a zoom back
// started during the zoom in takes over from there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Qiro {

class Camera_Move_Size : public engine::Component {
public:
    float cameraSize = 0;
    engine::Vector3 pos{0, 0, 0};
    float time = 0;

    engine::Ref<engine::Camera> mCamera;
    float mOriginSize = 0;
    engine::Vector3 mOriginPos{0, 0, 0};
    bool mIsRun = false;
    bool isRun2 = false;
    float mTimer = 0;
    float mRate = 0;
    float mReSize = 0;
    engine::Vector3 mRePos{0, 0, 0};

    void Awake() override;
    void Update() override;
    void AnimFunc();
    void ReAnimFunc();

private:
    // Where the clock stands, 0 to 1 (1 at once when `time` is not positive).
    float Rate() const { return time > 0 ? mTimer / time : 1; }
};

}  // namespace Qiro
