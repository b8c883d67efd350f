#pragma once
#include <string>
#include <vector>

#include "settings/environment.h"

// The folders of the XDG base directory rules. A variable that is unset, empty or not an
// absolute path counts as unset, so the start folder never decides where files are.

// $HOME, or empty when it is not an absolute path.
std::string HomeFolder(const Environment& environment);

// $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is known.
std::string ConfigHome(const Environment& environment);

// The folder of the school's settings the program was built to read (the build's
// SCHROEFMAAT_SYSTEM_CONFIG_DIR, /etc/xdg for a package). It counts whatever
// $XDG_CONFIG_DIRS says: a pupil can set that variable.
extern const char* const kSystemConfigFolder;

// The absolute folders of $XDG_CONFIG_DIRS in order, then systemFolder unless it is among
// them (alone when the variable is unset, empty or names no absolute folder).
std::vector<std::string> ConfigFolders(const Environment& environment, const std::string& systemFolder);

// $XDG_DATA_HOME, else $HOME/.local/share; empty when neither is known.
std::string DataHome(const Environment& environment);
