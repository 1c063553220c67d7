#pragma once
#include <string>
#include <string_view>

namespace Nimbo {

// Where the UI's resources live in the content: the persistent canvas and the panel view
// templates, whose table Urls are names inside the folder.
struct NBUIPaths {
    static constexpr std::string_view kFolder = "UI/";
    static constexpr const char* kCanvas = "UI/NBUICanvas";
    static std::string ViewPath(std::string_view url) { return std::string(kFolder).append(url); }
};

}  // namespace Nimbo
