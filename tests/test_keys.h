#pragma once
#include <string>

// Extended key texts as the backends deliver them: character 0, then the scan character.
inline const std::string kUp("\0H", 2);
inline const std::string kDown("\0P", 2);
inline const std::string kLeft("\0K", 2);
inline const std::string kRight("\0M", 2);
inline const std::string kHome("\0G", 2);
inline const std::string kF1("\0;", 2);
