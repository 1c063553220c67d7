#pragma once

namespace Nimbo {

// Something that shows one of its pages on request (a page view, for its indicator).
class INBPage {
public:
    virtual ~INBPage() = default;
    virtual void ShowPage(int index) = 0;
};

}  // namespace Nimbo
