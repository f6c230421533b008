// Makes the page of a screen id. Pages are built by the layers above the
// shell and registered here; a screen without one shows a plain page with
// its caption, and an id outside the screen table a bare page.
#pragma once

#include "TfEntryForm.h"

#include <functional>
#include <map>
#include <memory>

class TMDIChild;

class TPageFactory {
public:
  using TMaker = std::function<std::unique_ptr<TfEntryForm>(TTaxDocument&, TPageHost&, QWidget*)>;

  void SetMaker(int screenId, TMaker maker) { Makers[screenId] = std::move(maker); }
  bool HasMaker(int screenId) const { return Makers.contains(screenId); }
  std::unique_ptr<TfEntryForm> Create(int screenId, TTaxDocument& doc, TPageHost& host,
                                      QWidget* panel) const;

  // The review's collection of messages for a window; true when the return
  // has a validation error, which keeps the gated screens closed. Without a
  // review there is nothing to collect and no error.
  std::function<bool(TMDIChild&)> CollectMessages;
  std::function<void(TMDIChild&)> CollectPartnershipMessages;

private:
  std::map<int, TMaker> Makers;
};
