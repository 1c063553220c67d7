#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbo {

// An event name resolved once to a small number, for posters that post one name often:
// posting by id neither hashes nor compares the name. A name has the same id on every
// bus for the whole run, so an id may be kept anywhere, a function's static included:
//     static const NBEventId kPushAnswer = NBEventId::Of(QConst::E_PushAnswer);
//     NBEventManager::SP().ExecuteEvent(kPushAnswer, {step});
// Main thread only, like the bus.
class NBEventId {
public:
    // The name's id; the first call for a name gives it one.
    static NBEventId Of(std::string_view name);

    // The name, stored for the whole run.
    const std::string& Name() const;
    // Ids are numbered densely from 0, so a bus can index its lists with them.
    std::size_t Index() const { return m_Index; }

    friend bool operator==(NBEventId, NBEventId) = default;

private:
    explicit NBEventId(std::uint32_t index) : m_Index(index) {}
    std::uint32_t m_Index;
};

}  // namespace Nimbo
