// The non-residence pages (supplementary pages SA109), all on the one
// non-residence record, and the wizards that help decide a claim.
#pragma once

#include "shell/TfEntryForm.h"

#include <string>

// Screen 600: non-residence, personal allowances and split-year treatment.
class TfNonRes_1 : public TfEntryForm {
  Q_OBJECT
public:
  TfNonRes_1(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  // The dates are filled only while split-year treatment is claimed; else
  // they keep what they showed, so a page opened without the claim stores
  // them empty.
  void LoadPage() override;

private:
  TPagePart* NonResidence = nullptr;
  TPagePart* SplitYearDates = nullptr;
};

// Screen 700: not ordinarily resident.
class TfNonRes_2 : public TfEntryForm {
  Q_OBJECT
public:
  TfNonRes_2(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void Loaded() override;

private:
  // Cleared: the questions answer "Not applicable"; a click also puts the
  // answers into the document at once.
  void ApplyClaimRule(bool clicked);
};

// Screen 800: non-domicile.
class TfNonRes_3 : public TfEntryForm {
  Q_OBJECT
public:
  TfNonRes_3(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 900: resident elsewhere under a double taxation agreement.
class TfNonRes_4 : public TfEntryForm {
  Q_OBJECT
public:
  TfNonRes_4(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
