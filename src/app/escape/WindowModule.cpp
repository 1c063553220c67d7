/*
 * Loads the window module, a shared library, when its platform is first asked for. Platform keeps
 * the outcome of a single Load, be it a platform or a failure described in m_Error. Load goes
 * through the candidate files in order and settles on the first one that exists.
 */
#include "WindowModule.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

#include "WindowPlatform.h"

namespace escape_player {
namespace {

constexpr const char* kModuleFile = "escape-window.so";

std::vector<std::filesystem::path> PlayerModuleFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // This link names the running program, so the module is found whatever the working directory
    // is. If it cannot be read, this candidate is left out.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) files.push_back(program.parent_path() / kModuleFile);
#ifdef ESCAPE_WINDOW_MODULE
    files.emplace_back(ESCAPE_WINDOW_MODULE);
#endif
    return files;
}

}  // namespace

WindowModule& WindowModule::Default() {
    static WindowModule module(PlayerModuleFiles());
    return module;
}

WindowModule::WindowModule(std::vector<std::filesystem::path> files) : m_Files(std::move(files)) {}

WindowPlatform* WindowModule::Platform() {
    if (!m_Tried) {
        // Set whatever Load returns: a failure is not tried again, and later calls get the same
        // nullptr and message.
        m_Tried = true;
        m_Platform = Load();
    }
    return m_Platform;
}

WindowPlatform* WindowModule::Load() {
    if (m_Files.empty()) {
        m_Error = "the player was built without SDL";
        return nullptr;
    }
    std::string looked;
    for (const std::filesystem::path& file : m_Files) {
        std::error_code error;
        // Only a missing file leads on to the next candidate. One that exists but does not load
        // ends the search, so its error is reported and not covered by a later file.
        if (!std::filesystem::is_regular_file(file, error)) {
            looked += (looked.empty() ? "" : ", ") + file.string();
            continue;
        }
        // Every symbol is bound now: a module that does not fit this program fails here,
        // naming what is missing, and not in the middle of a frame.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            m_Error = dlerror();
            return nullptr;
        }
        using Entry = WindowPlatform* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(handle, "escape_window_platform"));
        if (!entry) {
            m_Error = file.string() + " is not the window module (it has no escape_window_platform)";
            // The message is built from `file`, so the handle can be closed; nothing from the
            // module is in use yet.
            dlclose(handle);
            return nullptr;
        }
        // The handle is dropped without dlclose on purpose: the platform's code lies in the module
        // and must stay mapped.
        return entry();
    }
    m_Error = std::string(kModuleFile) + " is missing (looked for " + looked + ")";
    return nullptr;
}

}  // namespace escape_player
