#include "TfMCCompanyCars.h"

#include "CarReport.h"
#include "engine/CarBenefit.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Numbers.h"
#include "platform/core/TInOutError.h"
#include "platform/qt/TDateField.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TPrompts.h"
#include "shell/EngineLink.h"
#include "shell/ErrorText.h"
#include "shell/Style.h"
#include "shell/TBoundControl.h"
#include "shell/TKelButton.h"
#include "shell/TKelPanel.h"
#include "shell/TfEntryForm.h"
#include "shell/TfrmViewMinicalcReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

TCompanyCarList& JobCars(TTaxDocument& doc) {
  return doc.Income.Employment.JobList.Current().FringeBenefits.CompanyCars;
}
const std::string& EmployerName(TTaxDocument& doc) {
  return doc.Income.Employment.JobList.Current().EmployerName;
}
TCompanyCarList& MinisterCars(TTaxDocument& doc) {
  return doc.Income.Employment.MinistersOfReligion.Benefits.CompanyCars;
}
const std::string& ChurchName(TTaxDocument& doc) {
  return doc.Income.Employment.MinistersOfReligion.Income.NameOfChurch;
}

TListBar CarBar(const TCarCalculator& config) {
  return {"cbJobCarRegistration",
          "Registration number",
          "",
          "vrAddCar",
          "Add another car|Click here to add another company car for this employer",
          "vrDeleteCar",
          "Delete this car, and all its details|Click here to delete this company car entirely",
          config.Kind,
          "registration number",
          "car"};
}

// Miles and days are typed as whole numbers; the miles, held as an amount,
// show with their fraction cut off.
const TNumberRule& WholeNumbers = MiniCalcIntegerRule;

// clang-format off
const TBinding<TCompanyCar> CarBindings[] = {
  {"ovcnCarPrice",           TKind::Money,   "Price of car", "", "", &TCompanyCar::ListPrice},
  {"ovcnPrivateUse",         TKind::Money,   "Private use", "What you paid your employer for private use of the car", "", &TCompanyCar::PrivateUsePayment},
  {"ovcnBusinessMileage",    TKind::Money,   "Business mileage", "", "", &TCompanyCar::BusinessMileage, {.Rule = &WholeNumbers}},
  {"ovcdDateFirstAvailable", TKind::Date,    "Date first available", "Enter only if the car was first available after 5 April 2000", "", &TCompanyCar::DateFirstAvailable},
  {"ovcdDateLastAvailable",  TKind::Date,    "Date last available", "Enter only if the car was last available before 6 April 2001", "", &TCompanyCar::DateLastAvailable},
  {"ovcnDaysUnavailable",    TKind::Integer, "Days unavailable", "Enter only spells of 30 days or more in 2000-01 when the car could not be used", "", &TCompanyCar::DaysUnavailable, {.Rule = &WholeNumbers}},
  {"vcbJobCarFuelPrivateUse", TKind::Flag,   "Fuel for private use", "", "FUEL DETAILS", &TCompanyCar::FuelForPrivateUse},
  {"vrbJobCarPetrol",        TKind::Option,  "Petrol", "", "FUEL DETAILS", &TCompanyCar::Petrol},
  {"vrbJobCarDiesel",        TKind::Option,  "Diesel", "", "FUEL DETAILS", &TCompanyCar::Diesel},
  {"vrbJobCarOther",         TKind::Option,  "Other", "", "FUEL DETAILS", &TCompanyCar::OtherFuel},
  {"vrbJobCar1400cc",        TKind::Option,  "1400cc or less", "", "CYLINDER CAPACITY", &TCompanyCar::Capacity1400OrLess},
  {"vrbJobCar2000cc",        TKind::Option,  "1401cc to 2000cc", "", "CYLINDER CAPACITY", &TCompanyCar::Capacity1401To2000},
  {"vrbJobCarOver2000cc",    TKind::Option,  "Over 2000cc", "", "CYLINDER CAPACITY", &TCompanyCar::CapacityOver2000},
  {"vrbJobCarNone",          TKind::Option,  "No cylinder capacity", "", "CYLINDER CAPACITY", &TCompanyCar::NoCylinderCapacity},
  {"vcbJobCarSecondary",     TKind::Flag,    "Car is a secondary car", "Tick if you had two cars at once from this job and this is the one you used less", "OTHER DETAILS", &TCompanyCar::SecondaryCar},
  {"vcbJobCarOld",           TKind::Flag,    "Car is four or more years old", "", "OTHER DETAILS", &TCompanyCar::FourOrMoreYearsOld},
};
// clang-format on

const char* const FuelButtons[] = {"vrbJobCarPetrol", "vrbJobCarDiesel", "vrbJobCarOther"};

}  // namespace

const TCarCalculator CompanyCarCalculator{"TfMCCompanyCars", "Company car and fuel benefit",
                                          "company car", "carbreakdown.html", JobCars,
                                          EmployerName};
const TCarCalculator MORCarCalculator{"TfMCMORCars",
                                      "Ministers of Religion Car and Car Fuel Benefit", "car",
                                      "morcarbreakdown.html", MinisterCars, ChurchName};

TfMCCompanyCars::TfMCCompanyCars(TfEntryForm& page, const TCarCalculator& config,
                                 const TVaria& constants)
    : TfMiniCalcBase(page, QString::fromUtf8(config.Title), HelpContextId), Config(config),
      Constants(constants) {
  setObjectName(config.ClassName);
  resize(560, 560);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(12, 10, 12, 10);
  Registration = std::make_unique<TListPartOf<TCompanyCar>>(
      *this, Body(), Doc, CarBar(config), config.Cars, &TCompanyCar::Registration);
  column->addWidget(Registration->Row);
  // An added car is a change even before anything is typed into it.
  connect(Registration->Row->findChild<TKelButton*>("vrAddCar"), &TKelButton::clicked, this,
          &TfMCCompanyCars::DoChange);
  AddControls();
  column->addStretch();

  AddDialogButtons([this] { vbPrintClick(); });
  LoadItem();
}

TfMCCompanyCars::~TfMCCompanyCars() {
  Closing = true;
  Registration.reset();
}

// The car's fields in rows, the check boxes and radio buttons in their boxes.
void TfMCCompanyCars::AddControls() {
  auto* column = static_cast<QVBoxLayout*>(Body()->layout());
  QGridLayout* grid = nullptr;
  std::string group = "-";
  QWidget* radios = nullptr;
  for (const TBinding<TCompanyCar>& b : CarBindings) {
    if (!grid || group != b.Group) {
      group = b.Group;
      QWidget* box = *b.Group ? new QGroupBox(QString::fromUtf8(b.Group), Body()) : new QWidget(Body());
      grid = new QGridLayout(box);
      grid->setColumnMinimumWidth(0, 200);
      column->addWidget(box);
      radios = nullptr;
    }
    const QString caption = QString::fromUtf8(b.Caption);
    QWidget* input = nullptr;
    QLabel* label = nullptr;
    const int row = grid->rowCount();
    switch (b.Kind) {
    case TKind::Money:
    case TKind::Integer: {
      auto* field = new TNumericField(b.Options.Rule ? *b.Options.Rule : MoneyRule, Body());
      WatchField(*field);
      input = field;
      break;
    }
    case TKind::Date: {
      auto* field = new TDateField(MiniCalcDateEpoch, Body());
      WatchField(*field);
      input = field;
      break;
    }
    case TKind::Flag: {
      auto* check = new QCheckBox(caption, Body());
      connect(check, &QCheckBox::clicked, this, &TfMCCompanyCars::DoChange);
      grid->addWidget(check, row, 0, 1, 2);
      radios = nullptr;
      input = check;
      break;
    }
    default: {  // the radio buttons of a box share one row
      auto* radio = new QRadioButton(caption, Body());
      connect(radio, &QRadioButton::clicked, this, &TfMCCompanyCars::DoChange);
      if (!radios) {
        radios = new QWidget(Body());
        new QHBoxLayout(radios);
        radios->layout()->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(radios, row, 0, 1, 2);
      }
      radios->layout()->addWidget(radio);
      input = radio;
      break;
    }
    }
    if (b.Kind != TKind::Flag && b.Kind != TKind::Option) {
      label = new QLabel(caption, Body());
      label->setObjectName(QString::fromUtf8(b.Control) + "Label");
      label->setBuddy(input);
      input->setFixedWidth(130);
      grid->addWidget(label, row, 0);
      grid->addWidget(input, row, 1, Qt::AlignLeft);
      radios = nullptr;
    }
    input->setObjectName(b.Control);
    if (*b.Hint) input->setToolTip(QString::fromUtf8(b.Hint));
    Controls.push_back(std::make_unique<TBoundControl>(
        TBindingInfo{b.Control, b.Kind, b.Caption, b.Hint, b.Group, b.Options, TypeOf(b.Field)},
        input, label));
  }
  connect(static_cast<QCheckBox*>(Control("vcbJobCarFuelPrivateUse")->Input), &QCheckBox::clicked,
          this, &TfMCCompanyCars::ApplyFuelRule);
}

TBoundControl* TfMCCompanyCars::Control(std::string_view name) {
  for (const auto& control : Controls)
    if (control->Info.Control == name) return control.get();
  return nullptr;
}

TCompanyCar& TfMCCompanyCars::Car() {
  return Config.Cars(Doc).Current();
}

TPrompts& TfMCCompanyCars::ListPrompts() {
  return Host.Prompts();
}

// Never makes a clean document modified.
void TfMCCompanyCars::LoadItem() {
  if (Closing) return;
  const bool wasModified = Doc.Modified;
  Registration->Load();
  TCompanyCar& car = Car();
  for (const TBinding<TCompanyCar>& b : CarBindings) {
    TBoundControl& control = *Control(b.Control);
    control.SetItem(&car);
    if (auto* number = std::get_if<double TCompanyCar::*>(&b.Field))
      control.SetNumber(b.Options.Rule == &WholeNumbers ? double(Trunc(car.**number)) : car.**number);
    else if (auto* text = std::get_if<std::string TCompanyCar::*>(&b.Field))
      control.SetText(car.**text);
    else if (auto* flag = std::get_if<int TCompanyCar::*>(&b.Field))
      control.SetInteger(car.**flag);
  }
  ApplyFuelRule();
  if (!wasModified) Host.SetModified(false);
}

// A date field holding no date leaves the car's date as it was.
void TfMCCompanyCars::StoreItem() {
  if (Closing) return;
  TCompanyCar& car = Car();
  for (const TBinding<TCompanyCar>& b : CarBindings) {
    const TBoundControl& control = *Control(b.Control);
    if (!control.Accepted()) continue;
    if (auto* number = std::get_if<double TCompanyCar::*>(&b.Field))
      car.**number = control.Number();
    else if (auto* text = std::get_if<std::string TCompanyCar::*>(&b.Field))
      car.**text = control.Text();
    else if (auto* flag = std::get_if<int TCompanyCar::*>(&b.Field))
      car.**flag = control.Integer();
  }
}

// Without fuel for private use no fuel is chosen.
void TfMCCompanyCars::ApplyFuelRule() {
  const bool fuel = Control("vcbJobCarFuelPrivateUse")->Integer() == 1;
  for (const char* name : FuelButtons) {
    TBoundControl& button = *Control(name);
    if (!fuel) button.SetInteger(0);
    button.SetEnabledLook(fuel);
  }
}

bool TfMCCompanyCars::Accept() {
  Registration->CommitItemName();
  TotalCarBenefit = TotalFuelBenefit = 0;
  const TCompanyCarList& cars = Config.Cars(Doc);
  for (int i = 0; i < cars.Count(); ++i) {
    const TCarBenefit b = WorkOutCarBenefit(cars[i], Constants);
    TotalCarBenefit += b.CarBenefit;
    TotalFuelBenefit += b.FuelBenefit;
  }
  return true;
}

// Cancel stores nothing, not even as the focus leaves the registration.
void TfMCCompanyCars::done(int result) {
  if (result != Accepted) Closing = true;
  TfMiniCalcBase::done(result);
  if (result == Accepted) Closing = true;
}

// A template that cannot be read stops the print and leaves the dialog as it was.
void TfMCCompanyCars::vbPrintClick() {
  Registration->CommitItemName();
  TStringList templateLines;
  try {
    templateLines.SetText(ReadFileBytes(HtmlFolder + Config.Template));
  } catch (const TInOutError& error) {
    Host.Prompts().Failure(this, DescribeError(error));
    return;
  }
  ReportTitle = Config.Title;
  ReportLines = CarReport(templateLines, Car(), Constants, Config.Employer(Doc));
  TfrmViewMinicalcReport viewer(Host, this);
  viewer.setObjectName("TfrmViewMinicalcReport");
  viewer.SetReport(ReportTitle, ReportLines);
  Host.Prompts().Exec(viewer);
}

bool RunCarCalculator(TfEntryForm& page, std::string_view className) {
  const TCarCalculator& config =
      className == MORCarCalculator.ClassName ? MORCarCalculator : CompanyCarCalculator;
  TBoundControl* car = page.Control("ovcnCarBenefit");
  TBoundControl* fuel = page.Control("ovcnCarFuelBenefit");
  if (!car || !fuel)
    throw std::logic_error(std::string(className) + ": the page has no car benefit fields");
  TfMCCompanyCars dialog(page, config, EngineConstants());
  if (!page.RunMiniCalc(dialog)) return false;
  car->SetNumber(dialog.TotalCarBenefit);
  fuel->SetNumber(dialog.TotalFuelBenefit);
  return true;
}
