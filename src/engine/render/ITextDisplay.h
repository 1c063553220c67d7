#pragma once
#include <string>

namespace engine {

// A component that shows a text (UI text, text in the world), so that whatever fills
// texts in (a localized label, a lock's display) works with either.
class ITextDisplay {
public:
    virtual ~ITextDisplay() = default;
    virtual const std::string& GetText() const = 0;
    virtual void SetText(std::string text) = 0;
};

}  // namespace engine
