/*
 * Fills and prints the share-scheme pages. The constructor turns the document's schemes into one
 * flat work list, Events, and its current event decides what pages 2 and 3 show, by Kind and then
 * by SubKind. Page 1 and the additional information come instead from Summarise, which scans the
 * schemes themselves. A print run plans a sheet for each event that belongs on page 2 or 3, moves
 * the current event from sheet to sheet, and afterwards puts the screen's selection back.
 */
#include "TfSA102.h"

#include "engine/TFiscora.h"
#include "engine/TOTHSHARES.h"
#include "engine/TSHARESCHEMES.h"
#include "model/ShareWorkList.h"
#include "model/TTaxDocument.h"
#include "platform/core/FixedText.h"
#include "results/facsimile/Copies.h"
#include "results/facsimile/PageFiller.h"


#include <array>

namespace {

// The summary's sections in page order; each box's name, tick and amount
// boxes follow one another from box 2 on.
enum TSummaryBox {
  // These values index both TSummary::Boxes and the amounts in FillPage1, so the three must keep
  // the same order. SummaryBoxes is the count, 13; at three boxes apiece they take up boxes 2 to
  // 40, and the totals start at 41.
  SavingsExercise, SavingsCancellation, DiscretionaryExercise, DiscretionaryCancellation,
  EmiExercise, EmiCancellation, UnapprovedGrant, UnapprovedExercise, UnapprovedCancellation,
  AllEmployeePlan, AcquiredAsPayment, AcquiredAsBenefit, PostAcquisition, SummaryBoxes
};

struct TSummary {
  std::array<TShareBoxFind, SummaryBoxes> Boxes;
  TStringList Notes;
};

// Each list of events is scanned with one condition for each summary box it can fill, and the scan
// writes its finds into summary.Boxes. The notes start from the user's own lines and gather more
// during the scans, so the order of the scans is also the order in which lines are added.
TSummary Summarise(const TShareSchemes& schemes, TOTHSHARES& other) {
  TSummary summary;
  auto& b = summary.Boxes;
  TShareNotes notes(schemes.AdditionalInformation);
  // Taking the event by its base type lets this one callback serve five of the six lists.
  auto appendCompany = [&](const TTaxableEvent& e) { notes.AppendCompany(e.Company); };
  ScanShareEvents<TApprTaxableEvent>(
      schemes.ApprovedEvents,
      {{b[SavingsExercise], [](const TApprTaxableEvent& e) { return e.TaxableAmount > 0; }},
       {b[SavingsCancellation], [](const TApprTaxableEvent& e) { return e.AmountReceived > 0; }}},
      appendCompany);
  ScanShareEvents<TDiscTaxableEvent>(
      schemes.DiscretionaryEvents,
      {{b[DiscretionaryExercise], [](const TDiscTaxableEvent& e) { return e.TaxableAmount > 0; }},
       {b[DiscretionaryCancellation], [](const TDiscTaxableEvent& e) { return e.AmountReceived > 0; }}},
      appendCompany);
  using TEmi = TEnterpriseManagementIncentiveEvent;
  ScanShareEvents<TEmi>(schemes.EMIEvents,
                        {{b[EmiExercise], [](const TEmi& e) { return e.TaxableAmount > 0; }},
                         {b[EmiCancellation], [](const TEmi& e) { return e.TaxableAmountCancel > 0; }}},
                        appendCompany);
  // Unapproved events have a callback of their own: it adds a line with the company and the amount
  // when there is tax credit relief, and otherwise adds nothing.
  ScanShareEvents<TUnapprTaxableEvent>(
      schemes.UnapprovedEvents,
      {{b[UnapprovedGrant], [](const TUnapprTaxableEvent& e) { return e.GrantTaxableAmount > 0; }},
       {b[UnapprovedExercise], [](const TUnapprTaxableEvent& e) { return e.TaxableAmount > 0; }},
       {b[UnapprovedCancellation], [](const TUnapprTaxableEvent& e) { return e.AmountReceived > 0; }}},
      [&](const TUnapprTaxableEvent& e) {
        if (e.TaxCreditRelief > 0)
          notes.AddLine(e.Company + " - Tax credit relief = " + FormatMoney(e.TaxCreditRelief));
      });
  ScanShareEvents<TApprovedAllEmployeeEvent>(
      schemes.AllEmployeeEvents,
      {{b[AllEmployeePlan], [](const TApprovedAllEmployeeEvent& e) { return e.TaxableAmount > 0; }}},
      appendCompany);
  // An acquisition is sorted by asking the calculator what sort it is, where the other lists test
  // whether an amount is above zero.
  ScanShareEvents<TAcqTaxableEvent>(
      schemes.AcquiredEvents,
      {{b[AcquiredAsPayment], [&](const TAcqTaxableEvent& e) { return other.IsAsPaymentFromJob(e); }},
       {b[AcquiredAsBenefit], [&](const TAcqTaxableEvent& e) { return other.IsAsBenefitFromJob(e); }},
       {b[PostAcquisition], [&](const TAcqTaxableEvent& e) { return other.IsPostAcquisition(e); }}},
      appendCompany);
  // The text is taken after the last scan, or the lines added by later scans would be lost.
  summary.Notes = notes.Text();
  return summary;
}

// Numbers of shares: whole, without separators, blank for none.
std::string ShareCount(double shares) {
  // The test is on the formatted text and not on the number, so a fraction such as 0.3 that
  // formats as "0" is blank too, and "-0" covers a tiny negative. 250 shares give "250".
  const std::string text = FormatFixed(shares, 0);
  return text == "0" || text == "-0" ? std::string() : text;
}

// The summary's amount boxes hold at most 32 characters.
std::string SummaryMoney(double amount) {
  // A longer text loses its right-hand end; a shorter one passes unchanged.
  return FormatMoney(amount).substr(0, 32);
}

// Page 3 shows the first lines of the additional information, page 4 the rest.
constexpr int Page3NoteLines = 14;

// The kinds here and in OnPage3 must match those that FillPage2 and FillPage3 handle. PrintPages
// plans its sheets by these tests, so a kind added to a page but not here would get no sheet of
// its own.
bool OnPage2(const TTmpTaxableEvent& e) {
  return e.Kind == 1 || e.Kind == 2 || e.Kind == 3 || e.Kind == 5;
}

bool OnPage3(const TTmpTaxableEvent& e) {
  return e.Kind == 4 || e.Kind == 6;
}

}  // namespace

TfSA102::TfSA102(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  // The list is filled before Start, so that an item count or name asked for from then on finds
  // the events.
  BuildShareWorkList(Doc.Income.Employment.ShareSchemes, Events);
  Start(4, "SA102");
  // Set after Start, so that the next fill of page 3 carries the notes even if Start has already
  // caused one.
  ShowAdditionalInfo = true;
}

int TfSA102::ItemCount() const {
  return Events.Count();
}

std::string TfSA102::ItemName(int index) const {
  return Events[index].Name;
}

// An index out of range leaves the earlier event current. Choosing the first event from the
// model's list also brings the additional information back to page 3.
void TfSA102::SelectItem(int index, bool inModelList) {
  if (index < 0 || index >= Events.Count()) return;
  Events.CurrentIndex = index;
  if (inModelList && index == 0) ShowAdditionalInfo = true;
}

// The current event goes by Events.CurrentIndex and not by CurrentItem, which is why PrintPages
// has to move both.
const TTmpTaxableEvent* TfSA102::Event() const {
  if (Events.CurrentIndex < 0 || Events.CurrentIndex >= Events.Count()) return nullptr;
  return &Events.Current();
}

// Worked out afresh on each call. Pages 3 and 4 both take their lines from here, so the split
// between them falls at the same place.
TStringList TfSA102::Notes() const {
  return Summarise(Doc.Income.Employment.ShareSchemes, CalcEngine->OTHSHARES()).Notes;
}

void TfSA102::FillPage1() {
  TPageFiller fill(*LayoutPage);
  fill.Text(0, NameText(Doc.PersonalDetails));
  fill.Text(1, Doc.PersonalDetails.TaxReference);
  TSHARESCHEMES& schemes = CalcEngine->SHARESCHEMES();
  TOTHSHARES& other = CalcEngine->OTHSHARES();
  const TSummary summary = Summarise(Doc.Income.Employment.ShareSchemes, other);
  const std::array<double, SummaryBoxes> amounts = {
      schemes.ApprovedSavingsRelatedExercise(),   schemes.ApprovedSavingsRelatedCancellation(),
      schemes.ApprovedDiscretionaryExercise(),    schemes.ApprovedDiscretionaryCancellation(),
      schemes.EnterpriseManagementIncentiveExercise(),
      schemes.EnterpriseManagementIncentiveCancellation(),
      schemes.UnapprovedGrant(),                  schemes.UnapprovedExercise(),
      schemes.UnapprovedCancellation(),           other.ApprovedAllEmployeeSharePlan(),
      other.SharesAcquiredFromYourEmployment(),   other.SharesAcquiredAsBenefits(),
      other.PostAcquisitionCharges()};
  for (int i = 0; i < SummaryBoxes; ++i) {
    const TShareBoxFind& found = summary.Boxes[std::size_t(i)];
    // For EmiExercise, i is 4: the company goes in box 14, the tick in 15 and the amount in 16.
    const int box = 2 + 3 * i;
    fill.Text(box, found.Company);
    // Unlisted counts only if the scan found an event for this box.
    fill.Tick(box + 1, found.Found && found.Unlisted == 1);
    fill.Text(box + 2, SummaryMoney(amounts[std::size_t(i)]));
  }
  fill.Money(41, schemes.TaxableAmount());
  fill.Money(42, schemes.AlreadyIncluded());
  fill.MoneyOrZero(43, schemes.TotalTaxableAmountShareOptions());
}

void TfSA102::FillPage2() {
  TPageFiller fill(*LayoutPage);
  // Filled before the event is looked up, so a sheet without an event still carries the name and
  // the reference.
  fill.Text(31, NameText(Doc.PersonalDetails));
  fill.Text(32, Doc.PersonalDetails.TaxReference);
  const TTmpTaxableEvent* event = Event();
  if (!event) return;
  const TTmpTaxableEvent& e = *event;
  // These three kinds share boxes 0 to 15. SubKind picks the set, so the number of shares goes in
  // box 6 for SubKind 1 and box 7 for SubKind 2, while SubKind 3 shows none.
  if (e.Kind == 1 || e.Kind == 2 || e.Kind == 3) {
    fill.Text(0, e.Company);
    fill.Text(1, e.ClassOfShare);
    if (e.SubKind == 1) {
      fill.Text(2, e.DateGranted);
      fill.Text(6, ShareCount(e.Shares));
      fill.Money(8, e.PricePerShare);
      fill.Money(10, e.AmountPaid);
      fill.Money(13, e.MarketValue);
    } else if (e.SubKind == 2) {
      fill.Text(3, e.DateGranted);
      fill.Text(5, e.DateExercised);
      fill.Text(7, ShareCount(e.Shares));
      fill.Money(9, e.PricePerShare);
      fill.Money(11, e.AmountPaid);
      fill.Money(14, e.MarketValue);
    } else if (e.SubKind == 3) {
      fill.Text(4, e.DateGranted);
      fill.Money(12, e.AmountPaid);
      fill.Money(15, e.AmountReceived);
    }
  } else if (e.Kind == 5) {
    // Kind 5 has boxes 16 to 30 to itself, divided by SubKind in the same way; for SubKind 1 only
    // the date is added to the company and class.
    fill.Text(16, e.Company);
    fill.Text(17, e.ClassOfShare);
    if (e.SubKind == 1) {
      fill.Text(18, e.EventDateGranted);
    } else if (e.SubKind == 2) {
      fill.Text(19, e.EventDateGranted);
      fill.Text(21, e.DateOfDisqualifyingEvent);
      fill.Text(22, ShareCount(e.Shares));
      fill.Money(23, e.ExercisePrice);
      fill.Money(25, e.AmountPaid);
      fill.Money(27, e.MarketValueAtGrant);
      fill.Money(28, e.MarketValueAtDisqualifyingEvent);
      fill.Money(29, e.MarketValueAtExercise);
    } else if (e.SubKind == 3) {
      fill.Text(20, e.EventDateGranted);
      fill.Money(24, e.ExercisePrice);
      fill.Money(26, e.AmountPaid);
      fill.Money(30, e.EMIAmountReceived);
    }
  }
}

void TfSA102::FillPage3() {
  TPageFiller fill(*LayoutPage);
  if (const TTmpTaxableEvent* event = Event()) {
    const TTmpTaxableEvent& e = *event;
    if (e.Kind == 4) {
      fill.Text(5, e.Company);
      fill.Text(6, e.ClassOfShare);
      // Two sets of boxes hold much the same facts. Shares already owned use 8, 10 and 13 with
      // details in 14; the others use 7, 9 and 12 with an amount per share in 11.
      if (e.FromSharesOwned) {
        fill.Text(8, e.DateAcquired);
        fill.Text(10, ShareCount(e.Shares));
        fill.Money(13, e.MarketValue);
        fill.Lines(14, e.Details);
      } else {
        fill.Text(7, e.DateAcquired);
        fill.Text(9, ShareCount(e.Shares));
        fill.Money(11, e.AmountPerShare);
        fill.Money(12, e.MarketValue);
      }
    } else if (e.Kind == 6) {
      fill.Text(0, e.Company);
      fill.Text(1, e.ClassOfShare);
      fill.Text(2, e.DateCeased);
      fill.Money(3, e.MarketValueAtDate);
      fill.Text(4, ShareCount(e.Shares));
    }
  }
  if (!ShowAdditionalInfo) return;
  fill.Money(15, CalcEngine->SHARESCHEMES().IncomeTaxPaidOnGrantOfYourOption());
  const TStringList notes = Notes();
  std::string text;
  for (int i = 0; i < notes.Count() && i < Page3NoteLines; ++i) text += notes[i] + "\r\n";
  fill.Text(16, text);
  // Cleared once the notes are on the page: a second fill leaves boxes 15 and 16 alone until the
  // flag is set again.
  ShowAdditionalInfo = false;
}

void TfSA102::FillPage4() {
  TPageFiller fill(*LayoutPage);
  const TStringList notes = Notes();
  std::string text;
  // Goes on where page 3 stopped. Of 20 lines, page 3 shows indexes 0 to 13 and this page 14 to
  // 19; with 14 lines or fewer the box gets an empty text.
  for (int i = Page3NoteLines; i < notes.Count(); ++i) text += notes[i] + "\r\n";
  fill.Text(0, text);
}

// Every sheet is titled copy 1, as the printed form has always been; the
// meter counts the sheets of all four pages.
void TfSA102::PrintPages(int from, int to) {
  const int keptEvent = Events.CurrentIndex;
  const int keptItem = CurrentItem;
  int page2Events = 0;
  int page3Events = 0;
  for (const auto& e : Events) {
    if (OnPage2(*e)) ++page2Events;
    if (OnPage3(*e)) ++page3Events;
  }
  // Pages 1 and 4 take one sheet each, and pages 2 and 3 at least one even without events. Three
  // page-2 events and no page-3 event make 2 + 3 + 1 = 6, whatever range is being printed.
  const int total = 2 + std::max(1, page2Events) + std::max(1, page3Events);
  std::vector<TPrintSheet> sheets;
  for (int page = from; page <= to; ++page) {
    const bool perEvent = page == 2 || page == 3;
    const int events = page == 2 ? page2Events : page3Events;
    // A page with no events of its own still prints once. It needs no selection, since whatever
    // event is current is not of a kind that page fills.
    if (!perEvent || events == 0) {
      sheets.push_back({page, 1, 0, {}});
      continue;
    }
    for (int i = 0; i < Events.Count(); ++i) {
      if (page == 2 ? !OnPage2(Events[i]) : !OnPage3(Events[i])) continue;
      // The index is captured by value, so each sheet keeps its own event after the loop has moved
      // on.
      sheets.push_back({page, 1, 0, [this, i] {
                          Events.CurrentIndex = i;
                          CurrentItem = i;
                        }});
    }
  }
  CountSheets(sheets, total);
  // The run's first page-3 sheet carries the additional information,
  // whatever the screen showed last.
  ShowAdditionalInfo = true;
  PrintSheets(sheets, TRunTitle::Sheet);
  Events.CurrentIndex = keptEvent;
  CurrentItem = keptItem;
  // Filling page 3 during the run clears the flag; setting it again lets the screen show the
  // notes.
  ShowAdditionalInfo = true;
}

void TfSA102::PrintAllPages() {
  PrintPages(1, PageCount);
}
