// A tax-year constant of the settings file that is missing or does not
// convert. The engine is not built; the program tells the user and stops.
#pragma once

#include "platform/core/Strings.h"

#include <stdexcept>
#include <string>

class TSettingsError : public std::runtime_error {
public:
  // expected says what the value should look like: "a whole number (such as 365)".
  TSettingsError(const std::string& fileName, const std::string& key, const std::string& text,
                 const std::string& expected)
      : std::runtime_error(Describe(fileName, key, text, expected)), FileName(fileName), Key(key),
        Text(text) {}

  std::string FileName;
  std::string Key;
  std::string Text;  // as found, whole; empty when the key is missing

private:
  static std::string Describe(const std::string& fileName, const std::string& key,
                              const std::string& text, const std::string& expected) {
    const std::string file =
        fileName.empty() ? "The settings file" : "The settings file " + fileName;
    const std::string found = text.empty() ? "no value" : Quoted(text);
    return file + " has " + found + " for " + key + " in its [Variables] section, where " +
           expected + " is expected. Correct the file, or reinstall the program to restore it.";
  }
};
