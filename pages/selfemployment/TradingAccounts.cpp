#include "TradingAccounts.h"

#include "platform/core/FixedText.h"
#include "platform/core/Strings.h"
#include "platform/qt/TNumericField.h"

#include <QLabel>

void TfTurnoverPage::Loaded() {
  Control("vcbVATRegistered")->SetInteger(Registered(Doc) ? 1 : 0);
}

// Each category shown by its label without the export's padding.
std::vector<TFixedRowOf<TExpenseTable>> ExpenseRows() {
  std::vector<TFixedRowOf<TExpenseTable>> rows;
  for (const TExpenseCategory& category : ExpenseCategories) {
    std::string heading = Trim(category.BusinessLabel);
    if (!heading.empty() && heading.back() == ':')
      heading = Trim(heading.substr(0, heading.size() - 1));
    rows.push_back({heading, {category.Disallowable, category.Total}});
  }
  return rows;
}

std::vector<TGridColumn> ExpenseColumns(const char* headingTitle) {
  return {{headingTitle, TCellKind::Text, 280, 128},
          {"Disallowable expenses included in 'Total expenses' column", TCellKind::SignedMoney, 400},
          {"Total expenses", TCellKind::SignedMoney, 130}};
}

void TfBalanceSheetPage::SetUpTotals(std::span<const TBinding<TBalanceSheet>> bindings) {
  const int amountWidth = Control("ovcnPlant")->Input->maximumWidth();
  for (const auto& b : bindings) {
    QWidget* input = Control(b.Control)->Input;
    if (b.Kind == TKind::Label) {
      static_cast<QLabel*>(input)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      input->setFixedWidth(amountWidth);
    } else {
      connect(static_cast<TNumericField*>(input), &QLineEdit::editingFinished, this, [this] {
        SavePage();
        ShowTotals();
      });
    }
  }
}

void TfBalanceSheetPage::Loaded() {
  ShowTotals();
}

// From the model: the page is stored, or has just been loaded, first.
void TfBalanceSheetPage::ShowTotals() {
  const TBalanceSheet& b = SheetRecord(Doc);
  const double assets =
      b.Plant + b.OtherFixedAssets + b.WorkInProgress + b.Debtors + b.BankBalance + b.CashInHand;
  const double liabilities = b.TradeCreditors + b.Loans + b.OtherLiabilities;
  Control("lblTotalAssets")->SetText(FormatPageMoney(assets));
  Control("lblTotalLiabilities")->SetText(FormatPageMoney(liabilities));
  Control("lblNetBusinessAssets")->SetText(FormatPageMoney(assets - liabilities));
  Control("lblBalanceAtEndOfPeriod")
      ->SetText(
          FormatPageMoney(b.BalanceAtStart + b.NetProfitLoss + b.CapitalIntroduced - b.Drawings));
}
