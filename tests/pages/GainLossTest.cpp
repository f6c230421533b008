// The gain/loss calculator's arithmetic over a small index whose factors are
// worked out by hand, and the index shipped in the settings file.
#include "SourcePaths.h"
#include "model/CGTAssets.h"
#include "pages/capitalgains/GainLoss.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/TConvertError.h"
#include "platform/core/TIniFile.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Checks the indexation factor and the gain or loss built on it, with a small index table read
// from a settings file, then the reading of such tables and the shipped one. A factor is the rise
// from the start month's index to the disposal month's, divided by the start index; the gain
// calculation applies one to the initial value and one to each expense. Dates are passed as text
// and read by the global format settings, which the fixture fixes for each test.
class GainLoss : public ::testing::Test {
protected:
  GainLoss() {
    // Members are built before this body runs, so Restore is in place before the settings change.
    // Day-first order matters: the cases hold dates such as 15/06/1990.
    FormatSettings().ShortDateFormat = "dd/MM/yyyy";
    FormatSettings().DateSeparator = '/';
  }

  TFormatSettingsScope Restore;
  const TRpiTable Rpi{TIniFile(SourcePath("tests/pages/GainLossRpi.ini"))};
  const TDate E57 = EncodeDate(1982, 3, 31);
};

}  // namespace

// For 15/04/1982 to 30/04/1998 the indices are 82 and 160: 78 / 82 is 0.9512, kept as 0.951. A
// start index of 0 gives a factor of 0, as there is nothing to divide by.
TEST_F(GainLoss, TheFactorClampsItsDatesAndKeepsThreeDecimals) {
  const struct {
    const char* Start;
    const char* Disposal;
    double Factor;
  } cases[] = {
      {"15/06/1990", "20/01/1995", 0.123},  // 0.12345
      {"15/06/1990", "10/02/1995", 0.124},  // 0.1235: the half goes up
      {"", "01/04/1998", 1.0},              // no start date: March 1982, 80
      {"  /  /    ", "01/04/1998", 1.0},
      {"01/01/1970", "15/06/1999", 1.0},    // March 1982 to April 1998, 160
      {"20/03/1982", "30/04/1998", 1.0},    // before the indexation date
      {"15/04/1982", "30/04/1998", 0.951},  // 78 / 82
      {"15/04/1982", "01/05/1998", 0.951},  // May 1998 is never read
      {"10/07/1985", "30/04/1998", 0},      // an index of 0 at the start
      {"15/06/1990", "05/04/1982", 0},      // falling: never below 0
      {"15/06/1990", "31/02/1995", 0},      // no such day: March 1982's 80 against 100
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(IndexationFactor(Rpi, E57, c.Start, c.Disposal), c.Factor)
        << c.Start << " to " << c.Disposal;
}

// Indexation can reduce a gain to nil but neither make nor enlarge a loss. In "indexation to nil"
// the gain is 4,000 and the allowance 6,000 x 0.8 = 4,800, so the result is 0 and not -800. In "a
// loss" the 1,000 stays as it is.
TEST_F(GainLoss, TheResultIsTheIndexedGainOrTheUnindexedLoss) {
  struct TCase {
    const char* Name;
    double Proceeds;
    double Initial;
    const char* Acquired;
    const char* Disposed;
    std::vector<std::pair<const char*, double>> Expenses;
    double Result;
  };
  const TCase cases[] = {
      // 37,000 less 10,000 x 0.6, 2,000 x 1.0 (dated before E57) and 1,000 x 0
      {"two expenses", 50000, 10000, "15/06/1990", "20/05/1998",
       {{"01/01/1970", 2000}, {"10/07/1985", 1000}}, 29000},
      {"indexation to nil", 10000, 6000, "01/01/1980", "15/03/1997", {}, 0},
      {"a loss", 5000, 6000, "15/06/1990", "15/03/1997", {}, -1000},
      {"a loss with expenses", 5000, 4000, "15/06/1990", "15/03/1997", {{"15/06/1990", 1500}}, -500},
      {"no acquisition date", 5000, 1000, "", "15/03/1997", {}, 3200},
      {"disposal in June 1999", 30000, 10000, "15/06/1990", "15/06/1999", {}, 14000},
      {"a factor of 0.12345", 20000, 10000, "15/06/1990", "20/01/1995", {}, 8770},
      {"an index of 0 at the start", 3000, 1000, "10/07/1985", "15/03/1997", {}, 2000},
      {"no initial value", 3000, 0, "", "15/03/1997", {{"15/06/1990", 1000}}, 1560},
  };
  for (const TCase& c : cases) {
    TCGTAsset asset;
    asset.DisposalProceeds = c.Proceeds;
    asset.InitialValue = c.Initial;
    asset.AcquisitionDate = c.Acquired;
    asset.DisposalDate = c.Disposed;
    asset.AllowableExpenses.Clear();
    for (const auto& [date, amount] : c.Expenses) {
      TCGTAllowableExpense& expense = asset.AllowableExpenses.Add();
      expense.DateIncurred = date;
      expense.Amount = amount;
    }
    // A case without expenses still gets one blank entry, which must add nothing to the result.
    if (asset.AllowableExpenses.Count() == 0) asset.AllowableExpenses.Add();
    EXPECT_DOUBLE_EQ(ChargeableGainLoss(Rpi, E57, asset), c.Result) << c.Name;
  }
}

TEST_F(GainLoss, AMissingOrEmptyKeyReadsNoughtAndAnythingElseMustBeANumber) {
  EXPECT_EQ(Rpi.At(1985, 7), 0);   // "Jul="
  EXPECT_EQ(Rpi.At(1986, 1), 0);   // no section
  EXPECT_EQ(Rpi.At(1995, 1), 112.345);

  // June is good and March is not: the constructor itself must throw, and its message must name
  // the value, the key and the section.
  const TIniFile bad = TIniFile::FromText("[RPI - 1990]\r\nJun=100\r\nMar=abc\r\n");
  try {
    TRpiTable table(bad);
    FAIL() << "read a value that is not a number";
  } catch (const TConvertError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"abc\""), std::string::npos) << message;
    EXPECT_NE(message.find("Mar in [RPI - 1990]"), std::string::npos) << message;
  }
}

// The user's decimal comma plays no part: the file writes a point.
TEST_F(GainLoss, TheIndexIsReadWithADecimalPointWhateverTheUsersSeparator) {
  // Set before the table is built, because the values are parsed in the constructor; the fixture's
  // Rpi was already read and would prove nothing.
  FormatSettings().DecimalSeparator = ',';
  const TRpiTable table(TIniFile(SourcePath("tests/pages/GainLossRpi.ini")));
  EXPECT_EQ(table.At(1995, 2), 112.35);
}

TEST_F(GainLoss, TheShippedIndexHoldsEveryMonthFromMarch1982ToApril1998) {
  const TIniFile settings(SourcePath("data/FR2001.INI"));
  const TRpiTable shipped(settings);
  for (int year = 1982; year <= 1998; ++year)
    for (int month = year == 1982 ? 3 : 1; month <= (year == 1998 ? 4 : 12); ++month) {
      const std::string section = TRpiTable::SectionName(year);
      const char* key = TRpiTable::MonthKeys[month - 1];
      double value = 0;
      // The raw text is parsed as well, because At gives 0 for a missing key and could not tell it
      // from a stored 0. MonthKeys counts from 0, months from 1.
      EXPECT_TRUE(ParseReal(settings.ReadString(section, key, ""), '.', value))
          << section << " " << key;
      EXPECT_GT(shipped.At(year, month), 0) << section << " " << key;
    }
  EXPECT_EQ(shipped.At(1982, 3), 79.44);
  EXPECT_EQ(shipped.At(1987, 1), 100.0);
  EXPECT_EQ(shipped.At(1998, 4), 162.6);
}
