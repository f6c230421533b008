// A partnership return built in code, the shipped layouts and a real
// engine, for the partnership facsimiles' tests.
#pragma once

#include "FacsimileFormTest.h"

#include "model/ParallelStatements.h"
#include "results/facsimile/TfTaxReturnForm.h"
#include "results/forms/TfSA800.h"
#include "results/forms/TfSA800PS.h"
#include "results/forms/TfSA800TP.h"
#include "results/forms/TfSA801.h"
#include "results/forms/TfSA802.h"
#include "results/forms/TfSA803.h"
#include "results/forms/TfSA804.h"

#include <memory>
#include <string>
#include <vector>

class PartnershipForms : public FacsimileForm {
protected:
  PartnershipForms() {
    Doc.Partnership.PartnershipName = "Smith and Jones";
    Doc.Partnership.TaxReference = "12345 67890";
    RegisterForms();
  }

  // Trades "Trade 1".. and partners "Partner 1".., every partner's share of
  // trade t a profit of 1000 x partner + t and the trade's charges 10 x t.
  void Build(int trades, int partners) {
    TPartnership& p = Doc.Partnership;
    while (p.Trades.Count() < trades) AddTrade(p);
    while (p.Partners.Count() < partners) AddPartner(p);
    for (int t = 0; t < trades; ++t) {
      p.Trades[t].Description = "Trade " + std::to_string(t + 1);
      p.Trades[t].TradeCharges = 10.0 * (t + 1);
    }
    for (int i = 0; i < partners; ++i) {
      TPartner& partner = p.Partners[i];
      partner.PartnerName = "Partner " + std::to_string(i + 1);
      partner.Address = TStringList{"1 Mill Lane", "Leeds"};
      for (int t = 0; t < trades; ++t) partner.StatementItems[t].Profit = 1000.0 * (i + 1) + t;
    }
    p.Trades.CurrentIndex = 0;
  }

  // Untaxed interest: the partnership then needs the full statement.
  void NeedFullStatement() {
    Doc.Partnership.Savings.Interest.BankAndBuildingSocietyGrossTotal = 400;
  }

  // An amount as a box shows it.
  static std::string Pounds(const std::string& amount) { return "\xA3" + amount; }

  static bool Blank(const std::vector<std::string>& texts, int first, int last) {
    for (int box = first; box <= last; ++box)
      if (!texts.at(std::size_t(box)).empty()) return false;
    return true;
  }

  template <class TForm>
  static std::unique_ptr<TfEntryForm> Make(TTaxDocument& doc, TPageHost& host, QWidget* parent) {
    return std::make_unique<TForm>(doc, host, parent);
  }
  void RegisterForms() {
    Host.Factory.SetMaker(14200, Make<TfSA800>);
    Host.Factory.SetMaker(14300, Make<TfSA800PS>);
    Host.Factory.SetMaker(14400, Make<TfSA800TP>);
    Host.Factory.SetMaker(14500, Make<TfSA801>);
    Host.Factory.SetMaker(14600, Make<TfSA802>);
    Host.Factory.SetMaker(14700, Make<TfSA803>);
    Host.Factory.SetMaker(14800, Make<TfSA804>);
  }
};
