#pragma once

namespace Nimbo {

// Names of the UI framework's events. The first argument of the id events is a UI id.
struct NBUIEvent {
    static constexpr const char* UICreate = "NBUICreate";           // uiid (int)
    static constexpr const char* UIShow = "NBUIShow";               // uiid (int)
    static constexpr const char* UIHide = "NBUIHide";               // uiid (int)
    static constexpr const char* UIDestory = "NBUIDestory";         // uiid (int)
    static constexpr const char* UIDestoryAll = "UIDestoryAll";     // none
    static constexpr const char* UIAddCanvas = "NBUIAddCanvas";     // view
    static constexpr const char* UIRemoveCanvas = "UIRemoveCanvas"; // view
    static constexpr const char* UIUserData = "NBUIUserData";       // uiid (int), data (any)
};

}  // namespace Nimbo
