// Feeds arbitrary bytes to the settings-file reader and the tax-year constants
// loader: a broken settings file must end in a TSettingsError, never a crash.
#include "engine/TSettingsError.h"
#include "engine/TVaria.h"
#include "platform/core/TIniFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TIniFile ini =
      TIniFile::FromText(std::string(reinterpret_cast<const char*>(data), size), "FR2001.INI");
  for (const char* section : {"Variables", "variables", "Recent Files", ""}) {
    ini.SectionExists(section);
    const auto values = ini.ReadSectionValues(section);
    if (!values.empty()) ini.ReadString(section, values.back().first, "fallback");
    ini.ReadInteger(section, "C9", -1);
  }
  try {
    const TVaria constants(ini);
  } catch (const TSettingsError&) {
  }
  return 0;
}
