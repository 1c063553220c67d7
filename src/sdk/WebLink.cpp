/*
 * Decides whether a channel link may be opened and passes it on. Open asks IsWebAddress first,
 * logs a refused address and otherwise returns the opener's own result.
 */
#include "sdk/WebLink.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace NBChannel {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

bool WebLink::IsWebAddress(std::string_view url) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned value matters where char is signed: byte 0xC3 would be -61, below 0x20, and
        // be taken for a control character.
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool WebLink::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        engine::Log::Error(engine::Str("channel link: refused '", url, "' (only http and https addresses are opened)"));
        return false;
    }
    return engine::Application::OpenURL(url);
}

}  // namespace NBChannel
