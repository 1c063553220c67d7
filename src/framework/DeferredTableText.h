#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"

namespace Qiro {

// The text resource of a table that is read when the table is first looked into, not
// when it is named: start-up names every table, and a run reads only the ones it uses.
class DeferredTableText {
public:
    void Name(std::string_view path) { m_Path = path; }
    // Hands the named text (nullptr when there is none) to `init`, once; nothing when no
    // text waits. The wait is over before `init` runs, so that it may look into the table.
    template <class Init>
    void Take(const Init& init) {
        if (m_Path.empty()) return;
        const std::string path = std::exchange(m_Path, {});
        init(engine::Resources::Load<engine::TextAsset>(path));
    }

private:
    std::string m_Path;
};

}  // namespace Qiro
