// The checks over a data folder as the program ships it: help topics, links,
// templates, message files, form layouts, settings and text. Each takes the
// folder (ending in "/") and returns its faults, every one beginning with the
// file it is about, relative to the folder; a sound folder gives none.
#pragma once

#include <set>
#include <string>
#include <vector>

using TFaults = std::vector<std::string>;

// The folder the tests check: $FISCORA_DATA when set, else the shipped one.
std::string DataFolder();

// The help contexts of the dialogs, as the dialogs set them.
std::set<int> DialogHelpContexts();

// A topic for the main window, the tax guide, every screen and every dialog;
// every topic reached from the contents.
TFaults HelpTopicFaults(const std::string& data);
// Every link and image of every HTML page and message resolves: a screen
// link names a screen, a file is in the same folder, an anchor is in its
// page, and the few program targets stand where the program takes them.
TFaults LinkFaults(const std::string& data);
// From each wizard's start page every page of the wizard is reached, every
// page but the first goes back, and exactly the answer pages end a path.
TFaults WizardFaults(const std::string& data);
// Every template holds the placeholders its filler sets, and no line puts a
// slot before a longer one that begins with it.
TFaults TemplateFaults(const std::string& data);
// A file for every review message code; the transfers carry their amount.
TFaults MessageFaults(const std::string& data);
// The retail prices index of the settings file, March 1982 to April 1998.
TFaults RpiFaults(const std::string& data);
// HTML and the other text files are UTF-8, the settings and layout files
// Windows-1252, and no text is left from drafting.
TFaults TextFaults(const std::string& data);
// The layouts hold every facsimile's form with its page count and images,
// and every page of every form fills within its layout on full returns.
TFaults FormFaults(const std::string& data);
