#pragma once
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/serial/Instantiate.h"
#include "engine/serial/Template.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "framework/NBUIVo.h"
#include "ui/NBUIBaseCtrl.h"
#include "ui/NBUIBaseView.h"
#include "ui/NBUIPaths.h"

namespace Nimbo {

// The controller of a panel whose view is a TUIView. A show request for an unloaded panel
// loads the view template named by the entry's Url (synchronously), calls created(), and
// posts a second "NBUIShow", which shows the view and calls showed(). A linked panel
// adopts a view the scene content holds instead (NBUILink). Panel controllers derive from
// it and override the four notifications to wire their view and their event handlers.
//
// It draws nothing and decides nothing about layout: the view template is content.
template <class TUIView>
class NBUICtrlTemplate : public NBUIBaseCtrl {
    static_assert(std::is_base_of_v<NBUIBaseView, TUIView>, "the view class of a panel derives from NBUIBaseView");

public:
    explicit NBUICtrlTemplate(NBUIVo uivo) : m_uivo(std::move(uivo)) { m_isUIRelationShip = true; }
    ~NBUICtrlTemplate() override {
        if (TUIView* view = m_view.Get()) view->CtrlDestroy();
    }

    void CreateUI() override {
        if (!m_isLoadingRes && !View()) loadUI();
    }

    bool Show() override {
        m_isLogicShow = true;
        TUIView* view = View();
        if (m_isLoadingRes || !view) return false;
        m_isShow = true;
        view->Show();
        showed();
        return true;
    }

    void Hide() override {
        m_isShow = false;
        m_isLogicShow = false;
        hided();
        if (TUIView* view = View()) view->Hide();
    }

    void DestoryUI() override {
        TUIView* view = m_view.Get();
        if (!view) return;
        NBEventManager::SP().ExecuteEvent(NBUIEvent::UIRemoveCanvas, {view});
        view->CtrlDestroy();
        // NOTE: a view that dies with its scene is already marked; destoryed() still sees it.
        m_isUnloading = true;
        destoryed();
        m_isUnloading = false;
        m_view.Reset();
        m_isShow = false;
        m_isLogicShow = false;
        m_isLoadingRes = false;
        m_userData = {};
        engine::Object::Destroy(&view->GetGameObject());
    }

    void Link(engine::GameObject& viewObject) override {
        TUIView* linked = viewObject.GetComponent<TUIView>();
        if (!linked) {
            engine::Log::Error(engine::Str("UI id ", m_uivo.UIID, ": '", viewObject.GetName(),
                                           "' links itself as the panel's view but has no view component of the panel's class"));
            return;
        }
        if (m_view.Get() && m_view.Get() != linked) DestoryUI();
        m_isLoadingRes = false;
        m_isShow = true;
        m_isLogicShow = true;
        m_view = linked;
        linked->Init(this, m_uivo);
        created();
    }

    bool CompareView(const NBUIBaseView* view) const override { return view && view == m_view.Get(); }

    bool IsUILoaded() const { return View() != nullptr; }
    // The live view, or nullptr while the panel is unloaded.
    TUIView* View() const {
        TUIView* view = m_view.Get();
        return view && (m_isUnloading || !view->IsDestroying()) ? view : nullptr;
    }
    const NBUIVo& UIVo() const { return m_uivo; }

    // Asks for the panel to be hidden; close buttons call it.
    virtual void clickCloseUI() { NBEventManager::SP().ExecuteEvent(NBUIEvent::UIHide, {m_uivo.UIID}); }
    // After the view has been loaded (or linked) and initialised.
    virtual void created() {}
    // Before the view is destroyed; View() still answers it.
    virtual void destoryed() {}
    virtual void showed() {}
    // Before the view is hidden.
    virtual void hided() {}
    virtual void loadUI() {
        m_isLoadingRes = true;
        const std::string path = NBUIPaths::ViewPath(m_uivo.Url);
        const auto* prefab = engine::Resources::Load<engine::Template>(path);
        if (!prefab) {
            m_isLoadingRes = false;
            engine::Log::Error(engine::Str("UI id ", m_uivo.UIID, ": no view template '", path, "'; the panel cannot be shown"));
            return;
        }
        loadOver(*prefab, path);
    }

protected:
    NBUIVo m_uivo;
    engine::Ref<TUIView> m_view;

private:
    // Inside DestoryUI, while destoryed() runs.
    bool m_isUnloading = false;

    void loadOver(const engine::Template& prefab, const std::string& path) {
        m_isLoadingRes = false;
        engine::GameObject* made = engine::Instantiate(prefab);
        TUIView* view = made ? made->GetComponent<TUIView>() : nullptr;
        if (!view) {
            engine::Log::Error(engine::Str("UI id ", m_uivo.UIID, ": the view template '", path,
                                           "' has no view component of the panel's class on its root"));
            if (made) engine::Object::Destroy(made);
            return;
        }
        m_view = view;
        view->Init(this, m_uivo);
        created();
        if (m_isLogicShow) NBEventManager::SP().ExecuteEvent(NBUIEvent::UIShow, {m_uivo.UIID});
    }
};

}  // namespace Nimbo
