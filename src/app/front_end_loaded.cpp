// The window's code loaded from its module, which the build puts beside the program.
#include "app/window_front_end.h"

#if VEXO_HAS_WINDOW

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/sdl/front_end.h"

namespace vexo {

namespace {

Result<const sdl::FrontEnd*> loadFrontEnd() {
    using Loaded = Result<const sdl::FrontEnd*>;
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return Loaded::failure("cannot find the program's folder: " + ec.message());
    const std::filesystem::path module = program.parent_path() / VEXO_WINDOW_MODULE_NAME;
    // Every symbol now, so that a module that does not fit this program fails here, with
    // the name of what is missing, rather than at the first call that needs it.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return Loaded::failure("cannot load the window's module: " + std::string(dlerror()));
    using Entry = const sdl::FrontEnd* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kWindowFrontEndSymbol));
    if (!entry)
        return Loaded::failure("the window's module " + module.string() + " has no " + kWindowFrontEndSymbol);
    return Loaded::success(entry());
}

} // namespace

Result<const sdl::FrontEnd*> windowFrontEnd() {
    // Loaded once per process and never unloaded: the module's code may still be on the
    // stack of anything it started, and what it holds is the process's, not an engine's.
    static const Result<const sdl::FrontEnd*> loaded = loadFrontEnd();
    return loaded;
}

} // namespace vexo

#else

namespace vexo {

Result<const sdl::FrontEnd*> windowFrontEnd() { return Result<const sdl::FrontEnd*>::failure(kNoWindowInThisBuild); }

} // namespace vexo

#endif
