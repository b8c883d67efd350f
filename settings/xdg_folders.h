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

// The absolute folders of $XDG_CONFIG_DIRS in order, /etc/xdg when it is unset or empty.
std::vector<std::string> ConfigFolders(const Environment& environment);

// $XDG_DATA_HOME, else $HOME/.local/share; empty when neither is known.
std::string DataHome(const Environment& environment);
