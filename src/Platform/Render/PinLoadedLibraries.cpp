#include "Platform/Render/PinLoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace Platform {

void PinLoadedLibraries() {
    std::vector<std::string> files;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<decltype(files)*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &files);

    for (const auto& file : files) {
        dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace Platform
