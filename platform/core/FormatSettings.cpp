/*
 * Hands out one shared, mutable settings object.
 */
#include "FormatSettings.h"

TFormatSettings& FormatSettings() {
  // Built on first call, so even static initialisers can use it.
  static TFormatSettings settings;
  return settings;
}
