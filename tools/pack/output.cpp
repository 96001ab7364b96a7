/*
 * Formats each fault as one line, shorter when no object is named.
 */
#include "output.h"

void Problems::Add(const std::string& file, const std::string& object, const std::string& reason) {
  m_lines.push_back(object.empty() ? file + ": " + reason : file + ": " + object + ": " + reason);
}
