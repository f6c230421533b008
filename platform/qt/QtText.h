// Text at the widget boundary. Model text is Windows-1252 bytes; file paths
// are the system's own bytes and never pass through the code page.
#pragma once

#include <QString>

#include <string>
#include <string_view>

QString ToQt(std::string_view cp1252);
std::string FromQt(const QString& text);  // characters the code page lacks become "?"

QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);
