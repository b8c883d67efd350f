#pragma once
#include <string>

#include "settings/settings_error.h"
#include "settings/settings_values.h"

// Settings files are a few lines; anything larger is refused unread.
inline constexpr std::size_t kMaxSettingsFileSize = 64 * 1024;

// Whose settings file it is: only the school's may say "vastgezet".
enum class SettingsFileKind { School, Own };

// Applies the text of a settings file, named fileName in messages: "key = value" lines,
// blank lines and lines starting with #. A line for a fixed setting is left out and listed
// in settings.ignored. Throws SettingsError for an empty text, bytes that are no text, a
// line that is no setting, an unknown key, a key given twice, a bad value or "vastgezet" in
// an own file.
void ApplySettingsText(const std::string& text, const std::string& fileName, SettingsFileKind kind, Settings& settings);

// Reads the file (ReadSmallFile: a FIFO or device is refused without waiting), decodes a
// byte-order mark or UTF-16 (DecodeFileText) and applies it. Also throws SettingsError for a
// folder, a file that cannot be read and one larger than kMaxSettingsFileSize.
void ApplySettingsFile(const std::string& path, SettingsFileKind kind, Settings& settings);
