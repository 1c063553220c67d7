#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "EscapeSystem.h"
#include "dialog/DialogPanelCtrl.h"
#include "dialog/DialogStateOver.h"
#include "dialog/DialogStateProcess.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "ui/NBButtonScale.h"
#include "ui/NBUIMananger.h"

namespace story_test {

// The whole system on the fixture "story-basic" (or a copy of it), in its one room.
inline testing_support::HarnessOptions StoryOptions(const std::filesystem::path& content = {},
                                                    const std::filesystem::path& data = {}) {
    testing_support::HarnessOptions options;
    options.content = content.empty() ? testing_support::FixtureContent("story-basic") : content;
    options.scene = "Room";
    options.data = data;
    options.install = escape_system::InstallEscapeSystem;
    return options;
}

// The fixture copied to a temporary folder, so that a test can change a file.
class StoryCopy {
public:
    StoryCopy() {
        std::filesystem::copy(testing_support::FixtureContent("story-basic"), m_Folder.Path(),
                              std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path& Path() const { return m_Folder.Path(); }
    void Write(const std::filesystem::path& file, std::string_view text) const { m_Folder.Write(file, text); }

private:
    testing_support::TempFolder m_Folder{"escape-story"};
};

inline void Post(std::string_view tag, const Nimbo::NBEventArgs& args = {}) { Nimbo::NBEventManager::SP().ExecuteEvent(tag, args); }
inline void ShowDialog(int id) { Post(Qiro::QConst::E_ShowDialog, {id}); }

inline Qiro::DialogPanelCtrl& Panel() {
    auto* ctrl = Nimbo::NBUIMananger::SP().GetUICtrl<Qiro::DialogPanelCtrl>(Lumo::LMUIConfig::DialogPanel);
    if (!ctrl) throw std::runtime_error("no dialog panel controller");
    return *ctrl;
}
inline Qiro::DialogPanel& View() {
    Qiro::DialogPanel* view = Panel().GetView();
    if (!view) throw std::runtime_error("the dialog panel is not loaded");
    return *view;
}
inline engine::Text& Line() { return *View().content_txt.Get(); }
inline engine::Text& Name() { return *View().name_txt.Get(); }
inline bool IsShown() { return Panel().GetView() && View().GetGameObject().IsActiveInHierarchy(); }
// The line is being typed, or is shown whole, on the panel.
inline bool IsTyping() { return IsShown() && dynamic_cast<Qiro::DialogStateProcess*>(Panel().GetDialogState()); }
inline bool IsComplete() { return IsShown() && dynamic_cast<Qiro::DialogStateOver*>(Panel().GetDialogState()); }
// The picture a portrait shows; nullptr while it is hidden.
inline const engine::Sprite* Portrait(const engine::Ref<engine::Image>& image) {
    return image->GetGameObject().IsActiveSelf() ? image->GetSprite() : nullptr;
}

// A tap on the panel, and the frame after it, when its button reports the click.
inline void TapDialog(testing_support::Harness& harness) {
    Nimbo::NBButtonScale* button = View().response_img.Get();
    if (!button) throw std::runtime_error("the dialog panel has no response button");
    std::string path = button->GetGameObject().GetName();
    for (engine::Transform* parent = button->GetTransform().GetParent(); parent; parent = parent->GetParent()) {
        path = engine::Str(parent->GetGameObject().GetName(), "/", path);
    }
    harness.TapObject(path);
    harness.Step();
}

// Names a parameterised test after its case's `name`.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

inline engine::Fsm& Machine(testing_support::Harness& harness, std::string_view name) {
    engine::GameObject* object = harness.Find(name);
    if (!object) throw std::runtime_error("no object " + std::string(name));
    return engine::FsmComponent::Find(*object)->GetFsm();
}

}  // namespace story_test
