/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "Support/Engine/TemporaryFolder.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "varnel-test-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
