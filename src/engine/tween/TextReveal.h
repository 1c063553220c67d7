#pragma once
#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

// A tween that types a rich text out: the visible characters grow from none to all over
// the duration, tags counting as markup (see RichText). The setter is called only when
// the shown text changes.
class TextReveal final : public Tween {
public:
    using Setter = std::function<void(const std::string&)>;

    TextReveal(Setter setter, std::string text, float duration);

    const std::string& GetText() const { return m_Text; }
    int GetVisibleCount() const { return m_Visible; }
    int GetTotalCount() const { return m_Total; }

protected:
    void Render(float from, float to, bool jump) override;

private:
    Setter m_Setter;
    std::string m_Text;
    std::string m_Shown;
    int m_Total;
    int m_Visible = -1;
};

}  // namespace engine
