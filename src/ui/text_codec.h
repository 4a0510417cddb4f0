#pragma once
// Conversions between the program's byte strings and Qt's text: game files
// are Windows-1252, paths are file-system bytes.

#include <QString>
#include <string>

namespace brelox::ui {

// Windows-1252 bytes to text for display.
QString fromCp1252(const std::string& bytes);

// Text back to Windows-1252 bytes. Returns false, with the first character
// that has no Windows-1252 code in `bad`, when the text cannot be encoded.
bool toCp1252(const QString& text, std::string& bytes, QChar& bad);

// File-system paths.
QString fromPath(const std::string& path);
std::string toPath(const QString& path);

// Shorthand for texts the program itself makes (captions, messages).
inline QString qs(const std::string& text) { return fromCp1252(text); }

}  // namespace brelox::ui
