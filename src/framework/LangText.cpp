/*
 * Resolves a text by reference: the result points into the shared map or at one static empty
 * string, so a lookup copies nothing.
 */
#include "framework/LangText.h"

namespace Qiro {

const std::string& LangText::Get(std::string_view lang) const {
    static const std::string empty;
    if (!m_Map) return empty;
    if (auto it = m_Map->find(lang); it != m_Map->end()) return it->second;
    if (auto it = m_Map->find("en"); it != m_Map->end()) return it->second;
    return empty;
}

}  // namespace Qiro
