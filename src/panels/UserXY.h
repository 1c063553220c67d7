#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Qiro {

// The user agreement on the title screen, asked once per data folder: Agree stores the
// acceptance in the progress record (written at once) and hides the box for good; Refuse
// quits the game, leaving the record as it was, so the next start asks again. The box's
// two text links show the agreement (1, yhxy) and the privacy policy (2, ysqx) on pages
// of their own, each of which opens its full text online (OpenPage) through the channel's
// link opener, which takes web addresses only.
// The entry points are the messages "onAccept", "onRefuse", "Click", "Close" and
// "OpenPage" (an id), which the box's buttons call.
class UserXY : public engine::Component {
public:
    engine::Ref<engine::GameObject> yhxy;
    engine::Ref<engine::GameObject> ysqx;
    std::string yhxyUrl;
    std::string ysqxUrl;

    void Start() override;

    void onAccept();
    void onRefuse();
    // 1 shows the agreement's page, 2 the privacy policy's; other ids do nothing.
    void Click(int id);
    void Close(int id);
    void OpenPage(int id);

private:
    engine::GameObject* Page(int id) const;
};

}  // namespace Qiro
