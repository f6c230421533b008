// The car calculators: the car list edited in place, the totals on OK only,
// the fuel rule, and the breakdown report filled from its template.
#include "PageSteps.h"
#include "engine/TVaria.h"
#include "model/Globals.h"
#include "pages/employment/EmploymentPages.h"
#include "pages/employment/MinisterPages.h"
#include "pages/minicalc/CarReport.h"
#include "pages/minicalc/TfMCCompanyCars.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TIniFile.h"
#include "shell/EngineLink.h"
#include "shell/TBoundControl.h"
#include "shell/TKelButton.h"

#include <QCheckBox>
#include <QRadioButton>

#include <functional>

namespace {

// The constants are read from the INI file on the first call and shared by the later ones, which
// is why the reference is const.
const TVaria& Shipped() {
  static const TVaria constants{TIniFile{SourcePath("data/FR2001.INI")}};
  return constants;
}

// Follows whichever job is current at the time of the call. The ministers' cars are a separate
// list that this does not reach.
TCompanyCarList& Cars(TTaxDocument& doc) {
  return doc.Income.Employment.JobList.Current().FringeBenefits.CompanyCars;
}

// 25% of 10,000 over a whole year; no fuel.
void MiddleMileage(TCompanyCar& car, const char* registration) {
  car.Registration = registration;
  car.ListPrice = 10000;
  // This mileage falls in the band charged at 25%, so each such car adds 2,500 to the benefit.
  car.BusinessMileage = 10000;
}

// The fixture runs the calculator from a page's own button against the shipped constants, so a
// test covers the whole way from the car list to the page's fields.
class CarCalculator : public PageTest {
protected:
  CarCalculator() {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    // With this off, adding a car asks nothing, so the tests script no answer for it.
    ConfirmAddItem = false;
  }
  // The engine is global, so each test takes down the one its constructor made.
  ~CarCalculator() override { DestroyCalcEngine(); }

  // Opens the calculator from the page's button; the user works in it and
  // presses OK or Cancel.
  template <class TPage>
  std::unique_ptr<TPage> RunFrom(const std::function<void(TfMCCompanyCars&)>& work, bool ok) {
    auto page = OpenPage<TPage>(Doc, Host);
    // The same hook receives the calculator and whatever the calculator opens. Other dialogs go to
    // Inner, or are rejected when a test has set none.
    Host.Scripted.OnExec = [&](QDialog& dialog) {
      auto* calculator = qobject_cast<TfMCCompanyCars*>(&dialog);
      if (!calculator) return Inner ? Inner(dialog) : int(QDialog::Rejected);
      TfMCCompanyCars& cars = *calculator;
      // The hook replaces the modal loop that would have shown the dialog, so it is shown here
      // before the user's work begins.
      cars.show();
      work(cars);
      (ok ? cars.vbOK : cars.vbCancel)->click();
      return cars.result();
    };
    page->template findChild<TKelButton*>("vrMCCarBenefit")->click();
    // The hook refers to this function's parameters, which end with the call. Clearing it keeps a
    // later dialog from calling through dead references.
    Host.Scripted.OnExec = nullptr;
    return page;
  }

  // As a member it is built before the constructor's body and destroyed after the destructor's, so
  // it spans the engine's whole life.
  TFormatSettingsScope Restore;
  // The user's part in a dialog the calculator opens.
  std::function<int(QDialog&)> Inner;
};

// The name has to be one of the page's bindings, because the pointer that Control returns is used
// without a test.
double Field(TfEntryForm& page, const char* name) {
  return page.Control(name)->Number();
}

}  // namespace

TEST_F(CarCalculator, TwoCarsAddUpOnOk) {
  MiddleMileage(Cars(Doc).Current(), "A1");
  TCompanyCar& second = Cars(Doc).Add();
  MiddleMileage(second, "B2");
  // Only this car has private fuel, so the 2,170 below is its charge alone.
  second.FuelForPrivateUse = second.Diesel = second.Capacity1400OrLess = 1;
  // An earlier total that has to be replaced: added to, it would give 5,099 and not two cars at
  // 2,500.
  Doc.Income.Employment.JobList.Current().FringeBenefits.CarBenefit = 99;
  const auto page = RunFrom<TfEmpFringeBenefits>([](TfMCCompanyCars&) {}, true);
  EXPECT_DOUBLE_EQ(Field(*page, "ovcnCarBenefit"), 5000);
  EXPECT_DOUBLE_EQ(Field(*page, "ovcnCarFuelBenefit"), 2170);
  page->SavePage();
  EXPECT_DOUBLE_EQ(Doc.Income.Employment.JobList.Current().FringeBenefits.CarBenefit, 5000);
}

TEST_F(CarCalculator, OkOnABlankListReplacesBothFieldsWithZero) {
  TFringeBenefits& benefits = Doc.Income.Employment.JobList.Current().FringeBenefits;
  benefits.CarBenefit = 1200;
  benefits.CarFuelBenefit = 800;
  // The user does nothing but press OK. A total of zero is still a result and is written over the
  // 1,200 and the 800.
  const auto page = RunFrom<TfEmpFringeBenefits>([](TfMCCompanyCars&) {}, true);
  EXPECT_EQ(Field(*page, "ovcnCarBenefit"), 0);
  EXPECT_EQ(Field(*page, "ovcnCarFuelBenefit"), 0);
}

TEST_F(CarCalculator, CancelKeepsTheCarsEditedButLeavesTheFields) {
  TFringeBenefits& benefits = Doc.Income.Employment.JobList.Current().FringeBenefits;
  benefits.CarBenefit = 1200;
  benefits.CarFuelBenefit = 800;
  MiddleMileage(Cars(Doc).Current(), "A1");
  MiddleMileage(Cars(Doc).Add(), "B2");
  // Two cars have just been set up, so the first is made current again for the edits below to land
  // on it.
  Cars(Doc).CurrentIndex = 0;
  Doc.Modified = false;
  const auto page = RunFrom<TfEmpFringeBenefits>(
      [](TfMCCompanyCars& cars) {
        Type(cars, "ovcnCarPrice", "15000");
        Choose(cars, "cbJobCarRegistration", 1);  // stores the first car
        // The new car becomes the current one, so the 7,000 typed next belongs to it and not to
        // the second car.
        cars.findChild<TKelButton*>("vrAddCar")->click();
        Type(cars, "ovcnCarPrice", "7000");  // never stored: Cancel
      },
      false);
  EXPECT_EQ(Field(*page, "ovcnCarBenefit"), 1200);
  EXPECT_EQ(Field(*page, "ovcnCarFuelBenefit"), 800);
  // The calculator edits the document's own list. Cancel skips the totals and the last unsaved
  // typing, but the added car and the stored price stay.
  ASSERT_EQ(Cars(Doc).Count(), 3);
  EXPECT_EQ(Cars(Doc)[0].ListPrice, 15000);
  EXPECT_EQ(Cars(Doc).CurrentIndex, 2);
  EXPECT_EQ(Cars(Doc)[2].ListPrice, 0);
  EXPECT_TRUE(Doc.Modified);
}

TEST_F(CarCalculator, AddingMarksTheDocumentAndOpeningDoesNot) {
  Doc.Modified = false;
  // The check inside the hook covers opening, and the one after the call covers cancelling.
  RunFrom<TfEmpFringeBenefits>([&](TfMCCompanyCars&) { EXPECT_FALSE(Doc.Modified); }, false);
  EXPECT_FALSE(Doc.Modified);
  RunFrom<TfEmpFringeBenefits>(
      [](TfMCCompanyCars& cars) { cars.findChild<TKelButton*>("vrAddCar")->click(); }, false);
  EXPECT_TRUE(Doc.Modified);
  // A new document already holds one blank car, so one addition makes two.
  EXPECT_EQ(Cars(Doc).Count(), 2);
}

TEST_F(CarCalculator, ClearingFuelForPrivateUseUnselectsTheFuel) {
  TCompanyCar& car = Cars(Doc).Current();
  MiddleMileage(car, "A1");
  car.FuelForPrivateUse = car.Petrol = car.CapacityOver2000 = 1;
  const auto page = RunFrom<TfEmpFringeBenefits>(
      [](TfMCCompanyCars& cars) {
        auto* petrol = cars.findChild<QRadioButton*>("vrbJobCarPetrol");
        EXPECT_TRUE(petrol->isChecked());
        EXPECT_TRUE(petrol->isEnabled());
        // The click has to do two things to the fuel buttons, uncheck them and disable them. The
        // engine size is left as it is.
        cars.findChild<QCheckBox*>("vcbJobCarFuelPrivateUse")->click();
        EXPECT_FALSE(petrol->isChecked());
        EXPECT_FALSE(petrol->isEnabled());
        EXPECT_TRUE(cars.findChild<QRadioButton*>("vrbJobCarOver2000cc")->isEnabled());
      },
      true);
  EXPECT_EQ(car.FuelForPrivateUse, 0);
  EXPECT_EQ(car.Petrol, 0);
  EXPECT_EQ(car.CapacityOver2000, 1);
  // The engine size is still set at this point, so a size without private fuel brings no charge.
  EXPECT_EQ(Field(*page, "ovcnCarFuelBenefit"), 0);
}

TEST_F(CarCalculator, MileageShowsCutToAWholeNumber) {
  Cars(Doc).Current().BusinessMileage = 1234.9;
  // Rounding would show 1,235. The cut is for display only, and as nothing is stored on Cancel the
  // document keeps its fraction.
  RunFrom<TfEmpFringeBenefits>(
      [](TfMCCompanyCars& cars) { EXPECT_EQ(cars.Control("ovcnBusinessMileage")->Number(), 1234); },
      false);
  EXPECT_EQ(Cars(Doc).Current().BusinessMileage, 1234.9);
}

TEST_F(CarCalculator, TheMinistersCalculatorEditsTheMinistersCars) {
  TMORBenefits& benefits = Doc.Income.Employment.MinistersOfReligion.Benefits;
  MiddleMileage(benefits.CompanyCars.Current(), "VIC 1");
  QString title;
  const auto page = RunFrom<TfMORBenefits>(
      [&](TfMCCompanyCars& cars) {
        title = cars.windowTitle();
        EXPECT_EQ(cars.objectName(), "TfMCMORCars");
      },
      true);
  EXPECT_EQ(title, "Ministers of Religion Car and Car Fuel Benefit");
  EXPECT_DOUBLE_EQ(Field(*page, "ovcnCarBenefit"), 2500);
  // The job's list still holds its one blank car, which shows that the calculator was given the
  // ministers' list and not the current job's.
  EXPECT_EQ(Cars(Doc).Count(), 1);
  EXPECT_EQ(Cars(Doc).Current().ListPrice, 0);
}

TEST_F(CarCalculator, PrintShowsTheBreakdownOfTheCarOnScreen) {
  Doc.Income.Employment.JobList.Current().EmployerName = "Acme";
  MiddleMileage(Cars(Doc).Current(), "A1");
  QString shown;
  RunFrom<TfEmpFringeBenefits>(
      [&](TfMCCompanyCars& cars) {
        Type(cars, "ovcnCarPrice", "12000");
        // Set before the print click, since the viewer opens and closes inside that click.
        Inner = [&](QDialog& viewer) {
          shown = viewer.objectName();
          return int(QDialog::Accepted);
        };
        cars.vbPrint->click();
        const std::string report = cars.ReportLines.Text();
        EXPECT_NE(report.find("Acme"), std::string::npos);
        // The price typed on screen is used, as the stored 10,000 would give 2,500.00. The literal
        // is split so that the 3 is not read as part of the hex escape.
        EXPECT_NE(report.find("\xA3" "3,000.00"), std::string::npos);  // 25% of 12,000
      },
      false);
  EXPECT_EQ(shown, "TfrmViewMinicalcReport");
  EXPECT_EQ(Cars(Doc).Current().ListPrice, 12000);  // stored by the print, kept after Cancel
}

TEST_F(CarCalculator, AMissingTemplateStopsThePrintWithAMessage) {
  // The folder is a global, so it is put back by hand, and before the assertion, which would leave
  // the test early if it failed.
  const std::string shipped = HtmlFolder;
  HtmlFolder = "/nonexistent/";
  RunFrom<TfEmpFringeBenefits>([](TfMCCompanyCars& cars) { cars.vbPrint->click(); }, false);
  HtmlFolder = shipped;
  ASSERT_EQ(Host.Scripted.Failures.size(), 1u);
  EXPECT_TRUE(Host.Scripted.Failures[0].contains("carbreakdown.html"));
}

// One secondary car for part of the year, against the shipped template.
TEST(CarReport, LinesOfAPartYearSecondaryCar) {
  // This test has no fixture, so it holds the format settings itself.
  TFormatSettingsScope restore;
  TCompanyCar car;
  car.Registration = "R123 ABC";
  car.ListPrice = 18500;
  car.PrivateUsePayment = 250;
  car.BusinessMileage = 9500;
  // Six months into a tax year that starts on 6 April, so the car is charged for only part of the
  // year.
  car.DateFirstAvailable = "06/10/2000";
  car.SecondaryCar = 1;
  car.FourOrMoreYearsOld = 1;
  car.FuelForPrivateUse = car.Diesel = car.Capacity1401To2000 = 1;
  TStringList templateLines;
  templateLines.SetText(ReadFileBytes(SourcePath("data/HTML/carbreakdown.html")));
  const TStringList report = CarReport(templateLines, car, Shipped(), "Acme Ltd");
  // The expected text passes through the same list type as the report, so both sides get the same
  // line endings before they are compared.
  TStringList golden;
  golden.SetText(ReadFileBytes(SourcePath("tests/pages/golden/carbreakdown-secondary.html")));
  EXPECT_EQ(report.Text(), golden.Text());
}

TEST(CarReport, TextsAreEscapedAndNeverReadAgain) {
  TFormatSettingsScope restore;
  TCompanyCar car;
  car.Registration = "A&B <1>";
  // One template line tries five kinds of marker. The employer's name begins with a marker sign
  // itself, to show that text put in is not searched again.
  const TStringList report =
      CarReport({"#RegNo|#employer|#AGEDISCOUNT|#TaxValue4|#Secondary#Nothing"}, car, Shipped(),
                "#Employer & Sons");
  // A marker the report does not know, such as the last one, stays as written, while a known one
  // without a value leaves only what surrounds it or a blank.
  EXPECT_EQ(report[0], "A&amp;B &lt;1&gt;|#Employer &amp; Sons|%| |No#Nothing");
}
