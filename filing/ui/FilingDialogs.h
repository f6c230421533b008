// The filing program's small windows: each made when first needed, kept for
// the run, and the prompts the gateway exchange asks the user through.
#pragma once

#include "filing/core/FilingPrompts.h"

#include <memory>
#include <string>

class QWidget;
class TGatewayExchange;

// What the about box says about the server every message goes to.
struct TServerFacts {
  bool UseTestServer = false;
  std::string Endpoint;
};

class TFilingDialogs : public TFilingPrompts {
public:
  explicit TFilingDialogs(QWidget* mainWindow);
  ~TFilingDialogs() override;
  TFilingDialogs(const TFilingDialogs&) = delete;
  TFilingDialogs& operator=(const TFilingDialogs&) = delete;

  // TFilingPrompts
  void ShowMessage(const std::string& text) override;
  void ShowTimeOut(const std::string& whatHappened) override;
  void ShowStatusReport(const std::string& path) override;
  bool AskCorrelationID(std::string& id) override;
  bool AskLogin(TLogin& login) override;

  void ShowAbout(const TServerFacts& server);
  // "Manually send messages": the time-out advice, then the manual window,
  // modal; the exchange is in manual mode while that window is open.
  void RunManual(TGatewayExchange& exchange);
  // A reply parsed in manual mode, shown as text in the manual window.
  void ShowManualReply(const std::string& text);

private:
  struct TWindows;
  std::unique_ptr<TWindows> Windows;
};
