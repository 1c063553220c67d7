/*
 * Looks up a text id in a table and writes the result to the text display on the same object.
 * Refresh does all the work and is reached from OnEnable, from the setters while active, and from
 * the language signal that OnEnable connects and OnDisable drops.
 */
#include "engine/widgets/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ITextDisplay.h"
#include "engine/widgets/Localization.h"

namespace engine {
namespace {

// Gives names from the root down, such as "Menu/Panel/Title", so that equally named objects can be
// told apart in the log.
std::string HierarchyPath(const GameObject& object) {
    std::string path = object.GetName();
    for (const GameObject* go = object.GetParentObject(); go; go = go->GetParentObject()) path = go->GetName() + "/" + path;
    return path;
}

}  // namespace

void LocalizedText::SetTextId(std::string id) {
    m_TextId = std::move(id);
    // A new id can fail for a new reason, so it may be reported once again.
    m_Reported = false;
    // While inactive only the id is stored; OnEnable fills the text in later.
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::SetTable(std::string table) {
    m_Table = std::move(table);
    m_Reported = false;
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::OnEnable() {
    // The callback captures this, so the component is also given as the owner, by which OnDisable
    // disconnects it.
    if (Localization* localization = Localization::Current()) localization->OnLanguageChanged().Connect([this] { Refresh(); }, this);
    // Also catches up with a language change made while the component was disabled.
    Refresh();
}

void LocalizedText::OnDisable() {
    if (Localization* localization = Localization::Current()) localization->OnLanguageChanged().DisconnectOwner(this);
}

void LocalizedText::Refresh() {
    const auto report = [this](std::string_view problem) {
        // Later refreshes, such as those after language changes, stay quiet until the id or table
        // is set again.
        if (!m_Reported) Log::Error(Str("LocalizedText on '", HierarchyPath(GetGameObject()), "': ", problem));
        m_Reported = true;
    };
    auto* display = GetGameObject().GetComponent<ITextDisplay>();
    if (!display) {
        report("no Text or TextMesh on the object to show the text on");
        return;
    }
    // An empty id is no error and leaves the displayed text as it is.
    if (m_TextId.empty()) return;
    const TextTable* table = Resources::Load<TextTable>(m_Table);
    if (!table) {
        report(Str("the text table '", m_Table, "' could not be loaded"));
        return;
    }
    const auto text = table->Find(m_TextId, Localization::GetCurrentLanguage());
    if (!text) {
        report(Str("the text table '", m_Table, "' has no row '", m_TextId, "'"));
        display->SetText(m_TextId);
        return;
    }
    display->SetText(std::string(*text));
}

}  // namespace engine
