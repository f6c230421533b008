// A tax-year constant of the settings file that is missing, does not convert,
// lies outside the range its kind allows, or is given twice, or a section
// given twice. The engine is not built; the program tells the user and stops.
#pragma once

#include "platform/core/Strings.h"

#include <stdexcept>
#include <string>
#include <utility>

class TSettingsError : public std::runtime_error {
public:
  // expected is the rule the value breaks: "a whole number (such as 365)".
  TSettingsError(const std::string& fileName, const std::string& section, const std::string& key,
                 const std::string& text, const std::string& expected)
      : TSettingsError(TProblem{fileName, section, key, text,
                                "has " + (text.empty() ? std::string("no value") : Quoted(text)) +
                                    " for " + key + " in its [" + section + "] section, where " +
                                    expected + " is expected"}) {}

  // The key stands more than once in its section; text is a later value.
  static TSettingsError Repeated(const std::string& fileName, const std::string& section,
                                 const std::string& key, const std::string& text) {
    return TSettingsError(TProblem{fileName, section, key, text,
                                   "gives " + key + " in its [" + section +
                                       "] section more than once, where each key may stand only "
                                       "once"});
  }

  // The section's header stands more than once in the file.
  static TSettingsError RepeatedSection(const std::string& fileName, const std::string& section) {
    return TSettingsError(TProblem{fileName, section, "", "",
                                   "gives its [" + section +
                                       "] section more than once, where each section may stand "
                                       "only once"});
  }

  std::string FileName;
  std::string Section;
  std::string Key;   // empty for a repeated section
  std::string Text;  // as found, whole; empty when the key is missing

private:
  struct TProblem {
    std::string FileName, Section, Key, Text, Sentence;
  };
  explicit TSettingsError(TProblem p)
      : std::runtime_error((p.FileName.empty() ? std::string("The settings file")
                                               : "The settings file " + p.FileName) +
                           " " + p.Sentence +
                           ". Correct the file, or reinstall the program to restore it."),
        FileName(std::move(p.FileName)), Section(std::move(p.Section)), Key(std::move(p.Key)),
        Text(std::move(p.Text)) {}
};
