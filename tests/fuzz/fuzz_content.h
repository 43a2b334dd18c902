#pragma once
// What the fuzz targets share: the game's registry, built once, and the
// folders of its content (given by the build).
#include <string>

#include "platform/core/registry.h"

#ifndef FH_CONTENT_DIR
#error "FH_CONTENT_DIR must name the content folder"
#endif

namespace fh::fuzz {

// The platform's, the sandbox's and the game's classes.
Registry& gameRegistry();
inline std::string contentDir(const char* sub) {
    return std::string(FH_CONTENT_DIR) + "/" + sub;
}

}  // namespace fh::fuzz
