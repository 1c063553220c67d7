#pragma once

namespace NBPluginSDK {

// The result of showing an ad.
enum class NBAdsCode { None = 0, Null = 1, NoPermission = 2, NoReady = 3, OK = 4, Error = 5 };

}  // namespace NBPluginSDK
