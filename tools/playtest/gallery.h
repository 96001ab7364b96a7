#pragma once

#include <ostream>
#include <string>

/// `playtest gallery DIR`: a contact sheet of every rig, a strip of every level and a picture of every screen, as PNG
/// files in DIR, with a line per picture. Each screen is a playtest script in `screens` ("panel-pause.txt" draws
/// "panel-pause.png" where the script ends). Returns 0, or 1 when something could not be drawn.
int Gallery(const std::string& folder, const std::string& screens, std::ostream& out);
