#pragma once
#include <string>

namespace Nimbo {

// One entry of the UI table: a panel's UI id, the resource of its view, its draw order
// among the canvas's views (higher draws above), and whether the scene content provides
// the view instead of the panel loading it.
struct NBUIVo {
    int UIID = 0;
    std::string Url;
    int Order = 0;
    bool IsLink = false;

    static NBUIVo Create(int uiid, std::string url, int order, bool isLink) { return {uiid, std::move(url), order, isLink}; }
};

}  // namespace Nimbo
