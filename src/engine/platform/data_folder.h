#pragma once

#include <string>

/// Where the game keeps what it saves: `$XDG_DATA_HOME/brass-storm`, else `~/.local/share/brass-storm`. Empty when
/// there is no home to put it in. The folder is not created here.
std::string DataFolder();
