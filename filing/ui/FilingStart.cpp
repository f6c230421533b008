#include "FilingStart.h"

#include "engine/TFiscora.h"
#include "engine/TSettingsError.h"
#include "platform/core/TInOutError.h"
#include "platform/core/TIniFile.h"

#include <filesystem>

const char* const NoSettingsFileMessage =
    "To file Fiscora 2001 data electronically this program must be in the same directory as your "
    "FR2001.INI file. If you have an SA100 XML file already prepared you can still use this "
    "program to submit it to the Revenue. ";

namespace {

constexpr const char* SettingsFileName = "FR2001.INI";

TFilingEngine WithoutConstants(std::string why, std::string message) {
  return {std::make_unique<TFiscora>(), std::move(why), std::move(message)};
}

}  // namespace

TFilingEngine CreateFilingEngine(const std::string& programFolder) {
  const std::string path = programFolder + SettingsFileName;
  if (!std::filesystem::exists(path))
    return WithoutConstants("There is no " + std::string(SettingsFileName) + " in " + programFolder,
                            NoSettingsFileMessage);
  try {
    return {std::make_unique<TFiscora>(TIniFile(path)), "", ""};
  } catch (const TSettingsError& e) {
    return WithoutConstants(e.what(), e.what());
  } catch (const TInOutError& e) {
    return WithoutConstants(e.what(), e.what());
  }
}

std::unique_ptr<TMainForm> OpenFilingWindow(TFilingFolders folders, const TFilingEngine& engine,
                                            TFilingPorts ports) {
  auto window = std::make_unique<TMainForm>(std::move(folders), *engine.Engine, engine.NoConstants,
                                            std::move(ports));
  if (!engine.StartMessage.empty()) window->Dialogs().ShowMessage(engine.StartMessage);
  engine.Engine->Reset();
  return window;
}
