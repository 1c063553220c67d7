#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace NBChannel {

// A box of links to the maker's other games. ClickRate opens a web link; each control of
// m_Buttons calls it, when clicked, with the address at the same place in m_URLs (both set
// in the scene data).
class MoreGameBox : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> m_Buttons;
    std::vector<std::string> m_URLs;

    void ClickRate(std::string_view url);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace NBChannel
