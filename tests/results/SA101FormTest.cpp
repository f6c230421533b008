// The employment pages, one set per job, and the ministers' pages.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "results/forms/TfSA101.h"
#include "results/forms/TfSA101M.h"
#include "shell/TKelPanel.h"

#include <QComboBox>
#include <QLabel>

namespace {

class SA101Form : public FacsimileForm {
protected:
  // Three jobs, the last one current as the employment pages leave it.
  void AddThreeJobs() {
    TJobList& jobs = Doc.Income.Employment.JobList;
    jobs[0].EmployerName = "Acme Ltd";
    jobs[0].TaxablePay = 12000;
    jobs.Add().EmployerName = "Bolt plc";
    jobs.Add().EmployerName = "Crane & Sons";
    jobs[2].Address = {"9 Dock Road", "Hull"};
    jobs[2].AdditionalInformation = {"Seasonal work."};
  }
};

}  // namespace

TEST_F(SA101Form, TheEmployersAreItemsAndTheChosenOneIsShown) {
  AddThreeJobs();
  TfSA101 form(Doc, Host, nullptr);
  ASSERT_NE(form.cbItemList, nullptr);
  ASSERT_EQ(form.cbItemList->count(), 3);
  EXPECT_EQ(form.cbItemList->itemText(2), "Crane & Sons");
  EXPECT_EQ(form.cbItemList->toolTip(), "Select the employer whose details you wish to view/print");
  QStringList labels;
  for (const QLabel* label : form.Panel1->findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains("Employer"));
  EXPECT_EQ(Doc.Income.Employment.JobList.CurrentIndex, 0);
  EXPECT_EQ(BoxTexts(form, 1)[1], "Acme Ltd");

  form.cbItemListChange(2);
  EXPECT_EQ(Doc.Income.Employment.JobList.CurrentIndex, 2);
  EXPECT_EQ(form.LayoutPage->Records[1].Text, "Crane & Sons");
  EXPECT_EQ(BoxTexts(form, 1)[4], "9 Dock Road\r\nHull\r\n");
  EXPECT_EQ(BoxTexts(form, 2)[16], "Seasonal work.\r\n");
  EXPECT_TRUE(LayoutFaults(form).empty());
}

TEST_F(SA101Form, PrintingAllPagesPrintsEachJobInTurn) {
  AddThreeJobs();
  TfSA101 form(Doc, Host, nullptr);
  form.cbItemListChange(1);
  form.PrintAllPages();

  const auto& printed = Host.PrintSession().Recorded();
  ASSERT_EQ(printed.size(), 6u);
  const char* const employers[] = {"Acme Ltd", "Bolt plc", "Crane & Sons"};
  for (std::size_t i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(printed[i].Title, "SA101 - Smith.tax - Page " + QString::number(i % 2 + 1));
    if (i % 2 == 0) {
      EXPECT_TRUE(printed[i].Texts.contains(employers[i / 2]));
    }
  }
  EXPECT_EQ(form.CurrentItem, 1);
  EXPECT_EQ(Doc.Income.Employment.JobList.CurrentIndex, 1);
}

TEST_F(SA101Form, PayExpensesAndTheName) {
  TJob& job = Doc.Income.Employment.JobList[0];
  job.EmployerName = "Acme Ltd";
  job.Expenses.OwnCarReceived = 100;
  job.Expenses.OtherTravelReceived = 250;
  job.Expenses.OwnCarClaimed = 40;
  job.Expenses.HotelClaimed = 60;
  job.Director = 1;
  Doc.PersonalDetails.Title = "Ms";
  Doc.PersonalDetails.FirstNames = "Ann";
  Doc.PersonalDetails.Surname = "Lee";
  TfSA101 form(Doc, Host, nullptr);
  const std::vector<std::string> page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[6], TickText);
  EXPECT_EQ(page1[7], "");
  EXPECT_EQ(page1[8], "\xA3" "0.00");  // no payments
  EXPECT_EQ(page1[9], " ");
  EXPECT_EQ(page1[11], "\xA3" "0.00");
  EXPECT_EQ(page1[17], "\xA3" "100.00");
  EXPECT_EQ(page1[22], "\xA3" "250.00");
  EXPECT_EQ(page1[23], "Ms Ann Lee");
  EXPECT_EQ(BoxTexts(form, 2)[8], "\xA3" "100.00");
  EXPECT_TRUE(LayoutFaults(form).empty());
}

TEST_F(SA101Form, TheMinistersPagesOfABlankRecordShowOnlyTheName) {
  Doc.PersonalDetails.Title = "Revd";
  Doc.PersonalDetails.FirstNames = "Paul";
  Doc.PersonalDetails.Surname = "Hart";
  Doc.PersonalDetails.TaxReference = "321/B";
  TfSA101M form(Doc, Host, nullptr);
  std::vector<std::string> page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[0], "");
  EXPECT_EQ(page1[1], "");
  EXPECT_EQ(page1[25], "Revd Paul Hart");
  EXPECT_EQ(page1[26], "321/B");
  page1.resize(25);
  EXPECT_EQ(std::vector<std::string>(page1.begin() + 2, page1.end()), std::vector<std::string>(23, " "));
  std::vector<std::string> page2 = BoxTexts(form, 2);
  EXPECT_EQ(page2.back(), "");
  page2.pop_back();
  EXPECT_EQ(page2, std::vector<std::string>(29, " "));
  EXPECT_TRUE(LayoutFaults(form).empty());
}

TEST_F(SA101Form, TheMinistersPagesOfAFilledRecord) {
  TMinistersOfReligion& minister = Doc.Income.Employment.MinistersOfReligion;
  minister.Income.NatureOfAppointment = "Vicar";
  minister.Income.NameOfChurch = "St Mary's";
  minister.Income.SalaryOrStipend = 15000;
  minister.Income.SalaryOrStipendTax = 2000;
  minister.Income.AdditionalInformation = {"Parish of Ely.", "Two churches."};
  TfSA101M form(Doc, Host, nullptr);
  const std::vector<std::string> page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[0], "Vicar");
  EXPECT_EQ(page1[2], "\xA3" "2,000.00");
  EXPECT_EQ(page1[3], "\xA3" "15,000.00");
  EXPECT_EQ(BoxTexts(form, 2)[29], "Parish of Ely.\r\nTwo churches.\r\n");
  EXPECT_TRUE(LayoutFaults(form).empty());
}
