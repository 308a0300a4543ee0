#pragma once

#include "foundation/assets/string_map_file.h"

namespace foundation {

/// The project paths of assets by their GUIDs, from the streaming asset "guids".
class GUIDMapper {
public:
    static void RuntimeInitialize() { Parse(); }
    /// Reads the file once a run, whatever comes of it.
    static void Parse();
    /// Empty, with a log line, for an unknown GUID.
    static std::string GUIDToAssetPath(const std::string& guid);

private:
    static inline StringMap guidMap;
    static inline bool isParse = false;
};

}  // namespace foundation
