#pragma once

#include <ostream>
#include <string>

/// `playtest gallery DIR`: a contact sheet of every rig and a strip of every level, as PNG files in DIR, with a line
/// per picture. Returns 0, or 1 when something could not be drawn.
int Gallery(const std::string& folder, std::ostream& out);
