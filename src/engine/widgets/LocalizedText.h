#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/widgets/TextTable.h"

namespace engine {

class ITextDisplay;

// Shows one row of a text table in the current language on the text beside it (a UI
// Text or a TextMesh), and again whenever the language changes. An unknown id shows the
// id itself, with a diagnostic naming the object, so a missing text is seen at once.
class LocalizedText : public Component {
public:
    const std::string& GetTextId() const { return m_TextId; }
    void SetTextId(std::string id);
    // The table's resource path ("Configs/Texts" unless set).
    const std::string& GetTable() const { return m_Table; }
    void SetTable(std::string table);

    // Fills the text in again from the table.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_TextId;
    std::string m_Table = TextTable::kDefaultPath;
    bool m_Reported = false;  // a problem with the current id or table was reported
};

}  // namespace engine
