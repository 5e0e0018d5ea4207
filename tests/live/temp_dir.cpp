/*
 * Makes a uniquely named temporary directory and deletes it recursively on destruction; when
 * creation fails the path stays empty and nothing is removed.
 */
#include "temp_dir.h"

#include <stdlib.h>

namespace ventrolo::live {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ventrolo-live-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) {
        std::filesystem::remove_all(path_, ignored);
    }
}

}  // namespace ventrolo::live
