// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/picture_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace crepusk {

// Only Svg and Png count as pictures; these are the formats that need the module.
bool isPictureFormat(TableFormat format) {
    return format == TableFormat::Svg || format == TableFormat::Png;
}

namespace {

// The folders the module is looked for in, in order: the installed library
// folder, given relative to the program's own, then the program's own.
std::vector<std::filesystem::path> moduleFolders() {
    // With the error_code form a failure returns no folders instead of throwing, and load then
    // reports the module as not installed.
    std::error_code failed;
    // On Linux /proc/self/exe is a link to the running program, so its parent is the program's own
    // folder.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    const std::filesystem::path folder = program.parent_path();
    // The library folder comes first, so an installed module is taken over one lying beside the
    // program.
    return {folder / CREPUSK_PICTURE_MODULE_FROM_PROGRAM, folder};
}

}  // namespace

PictureModule PictureModule::load() {
    PictureModule module;
    void* handle = nullptr;
    // The first folder that holds the file decides: if the file exists but dlopen fails, the
    // loader's message is returned and later folders are not tried.
    for (const std::filesystem::path& folder : moduleFolders()) {
        const std::filesystem::path file = folder / CREPUSK_PICTURE_MODULE;
        std::error_code failed;
        // An error while checking counts as the file being absent, and the next folder is tried.
        if (!std::filesystem::exists(file, failed)) continue;
        // Never unloaded: the application object it makes lives to the end.
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle) break;
        // dlerror gives the reason the dlopen just made failed.
        module.error_ = dlerror();
        return module;
    }
    // Reached without a handle only when no folder held the file, or when the program's folder
    // could not be found.
    if (!handle) {
        module.error_ = std::string(CREPUSK_PICTURE_MODULE) + " is not installed";
        return module;
    }
    // The casts take the member types, which are the declarations' own, so the pointers match the
    // module's functions as declared.
    auto application =
        reinterpret_cast<decltype(application_)>(dlsym(handle, "crepusk_picture_application"));
    auto bytes = reinterpret_cast<decltype(bytes_)>(dlsym(handle, "crepusk_picture_bytes"));
    // If either function is missing, both members stay null, so loaded() is false and error()
    // names the module.
    if (!application || !bytes) {
        module.error_ = std::string(CREPUSK_PICTURE_MODULE) + " is not the module of this program";
        return module;
    }
    module.application_ = application;
    module.bytes_ = bytes;
    return module;
}

std::unique_ptr<QCoreApplication> PictureModule::application(int& argc, char** argv) const {
    // The unique_ptr takes ownership of the object the module returns; argc goes by address, so
    // the module can change it.
    return std::unique_ptr<QCoreApplication>(application_(&argc, argv));
}

std::string PictureModule::bytes(const TableOptions& options, const TablePlace& place,
                                 CivilDate today) const {
    std::string out;
    // The inputs go by address and the module writes the picture into out through its pointer.
    bytes_(&options, &place, &today, &out);
    return out;
}

}  // namespace crepusk
