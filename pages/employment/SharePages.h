// The share scheme pages: six lists of taxable events, one per kind of
// scheme, each page built from the events' common lines, its own table and,
// on four of them, the kinds of event its radio buttons choose between.
#pragma once

#include "shell/TfEntryForm.h"

#include <string>
#include <vector>

struct TCommonTable;

// A kind of event: its radio button and the controls only it uses.
struct TEventKind {
  const char* Radio;
  std::vector<std::string> Controls;
};

// What the six pages share: the event bar, the company, class and unlisted
// lines, the one additional-information list, and the kinds.
class TfShareEventPage : public TfEntryForm {
  Q_OBJECT
public:
  // The kind shown: enables its controls and clears those of the others.
  void ChooseKind(int kind);

protected:
  TfShareEventPage(TTaxDocument& doc, TPageHost& host, QWidget* parent, const char* name);

  // The event bar over the list L, then the event's company, class and
  // unlisted lines.
  template <class L> void AddEventLines(const TCommonTable& common);

  // The kind is not stored: it is read from the amounts on every load.
  using TKindOnLoad = int (*)(TTaxDocument&);
  void AddKinds(const std::vector<TEventKind>& kinds, TKindOnLoad kindOnLoad);
  void AddInformation();
  void Loaded() override;

  // A control outside the kinds whose label is grey unless this kind is shown.
  const char* LabelOnlyControl = nullptr;
  int LabelOnlyKind = -1;

private:
  std::vector<TEventKind> Kinds;
  TKindOnLoad KindOnLoad = nullptr;
};

// Screen 2300: approved savings-related share options.
class TfEmpShareASR : public TfShareEventPage {
  Q_OBJECT
public:
  TfEmpShareASR(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 2400: approved discretionary share options.
class TfEmpShareAD : public TfShareEventPage {
  Q_OBJECT
public:
  TfEmpShareAD(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 2500: Enterprise Management Incentive options.
class TfEmpShareEMI : public TfShareEventPage {
  Q_OBJECT
public:
  TfEmpShareEMI(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 2600: unapproved share options, granted, cancelled or exercised.
class TfEmpShareUNAP : public TfShareEventPage {
  Q_OBJECT
public:
  TfEmpShareUNAP(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 2700: approved all-employee share plans.
class TfEmpShareAESP : public TfShareEventPage {
  Q_OBJECT
public:
  TfEmpShareAESP(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 2800: shares acquired.
class TfEmpShareACQ : public TfShareEventPage {
  Q_OBJECT
public:
  TfEmpShareACQ(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
