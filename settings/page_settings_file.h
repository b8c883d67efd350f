#pragma once

// The page's settings file beside it, which the teacher writes and the settings maker makes.
inline constexpr const char* kPageSettingsFileName = "schroefmaat-config.js";
