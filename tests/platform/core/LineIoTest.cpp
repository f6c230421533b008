#include "platform/core/TInOutError.h"
#include "platform/core/TLineReader.h"
#include "platform/core/TLineWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

TEST(LineReader, LinesEndInCrLfOrLf) {
  TLineReader r("one\r\ntwo\nthree\r\n");
  EXPECT_TRUE(r.HasLinesLeft(3));
  EXPECT_FALSE(r.HasLinesLeft(4));
  EXPECT_EQ(r.ReadLine(), "one");
  EXPECT_EQ(r.ReadLine(), "two");
  EXPECT_FALSE(r.AtEof());
  EXPECT_EQ(r.ReadLine(), "three");
  EXPECT_EQ(r.LineNo(), 3);
  EXPECT_TRUE(r.AtEof());
  EXPECT_TRUE(r.HasLinesLeft(0));
  EXPECT_FALSE(r.HasLinesLeft(1));
  EXPECT_TRUE(TLineReader("cut off").HasLinesLeft(1));
}

// Every read needs its whole line: past the end, or on a last line cut off
// before its line end, it fails naming the line where the file ended.
TEST(LineReader, AReadThatRunsOutOfFileFailsNamingWhereItEnded) {
  enum TRead { Line, ShortLine, Integer, Real };
  struct Case {
    const char* Bytes;
    TRead Read;
    int ReadsBefore;  // lines read whole first
    int Line;
  };
  const Case cases[] = {
      {"", Line, 0, 1},
      {"one\r\n", Line, 1, 2},
      {"one\r\n", ShortLine, 1, 2},
      {"one\r\ntwo", Line, 1, 2},          // the last line has lost its end
      {"one\r\ntw\r", Line, 1, 2},
      {"1\r\n", Integer, 1, 2},
      {"1\r\n\r\n\r\n  \r\n", Integer, 1, 5},  // blank lines run into the end
      {"1\r\n150", Real, 1, 2},            // a number cut in the middle
      {"1\r\n1500.00 ", Real, 1, 2},
      {"1\r\n\t", Integer, 1, 2},
  };
  for (const auto& c : cases) {
    TLineReader r(c.Bytes, "ann.tax");
    for (int i = 0; i < c.ReadsBefore; ++i) r.ReadLine();
    try {
      switch (c.Read) {
      case Line: r.ReadLine(); break;
      case ShortLine: r.ReadShortLine(); break;
      case Integer: r.ReadInteger(); break;
      case Real: r.ReadReal(); break;
      }
      ADD_FAILURE() << c.Bytes << ": read";
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.LineNo, c.Line) << c.Bytes;
      EXPECT_EQ(e.What, "the file ends early") << c.Bytes;
      EXPECT_EQ(e.FileName, "ann.tax");
    }
  }
}

TEST(LineReader, ShortLinesKeep255Characters) {
  const std::string bytes = std::string(300, 'x') + "\r\nnext\r\n";
  TLineReader r(bytes);
  EXPECT_EQ(r.ReadShortLine(), std::string(255, 'x'));
  EXPECT_EQ(r.ReadLine(), "next");
}

TEST(LineReader, NumbersAreReadTheOriginalWay) {
  // An empty number line is skipped: the number comes from the next line.
  TLineReader r("\r\n  7\r\n12 trailing words\r\n\t-3\r\n1500.5\r\n1.5E+3\r\n");
  EXPECT_EQ(r.ReadInteger(), 7);
  EXPECT_EQ(r.LineNo(), 2);
  EXPECT_EQ(r.ReadInteger(), 12);  // the rest of its line is passed over
  EXPECT_EQ(r.ReadInteger(), -3);
  EXPECT_EQ(r.ReadReal(), 1500.5);
  EXPECT_EQ(r.ReadReal(), 1500);
  EXPECT_TRUE(r.AtEof());
}

TEST(LineReader, ANumberLineThatIsNoNumberNamesItsLine) {
  struct Case {
    const char* Bytes;
    bool Integer;
    int Line;
  };
  const Case cases[] = {
      {"1\r\n2\r\nabc\r\n", true, 3},
      {"1\r\n\r\n\r\n1.5\r\n", true, 4},
      {"2147483648\r\n", true, 1},
      {"1\r\n1,5\r\n", false, 2},
      {"x\r\n", false, 1},
  };
  for (const auto& c : cases) {
    TLineReader r(c.Bytes, "ann.tax");
    try {
      for (;;) c.Integer ? (void)r.ReadInteger() : (void)r.ReadReal();
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.LineNo, c.Line) << c.Bytes;
      EXPECT_EQ(e.FileName, "ann.tax");
      EXPECT_NE(std::string(e.what()).find("ann.tax, line " + std::to_string(c.Line)),
                std::string::npos);
    }
  }
}

// Written back with its 15 digits, such an amount would be larger than any
// number, and the saved file could not be opened again.
TEST(LineReader, AnAmountTooLargeToBeWrittenBackNamesItsLine) {
  struct Case {
    const char* Bytes;
    int Amounts;  // on the one line after the first
    const char* Amount;
  };
  const Case cases[] = {
      {"1\r\n1.7976931348623157e308\r\n", 1, "1.7976931348623157e308"},
      {"1\r\n-1.7976931348623151e308\r\n", 1, "-1.7976931348623151e308"},
      {"1\r\n0.00 179769313486231570000000000000000000000e270\r\n", 2,
       "179769313486231570000000000000000000000e270"},
  };
  for (const auto& c : cases) {
    TLineReader r(c.Bytes, "ann.tax");
    r.ReadReal();
    try {
      c.Amounts == 1 ? (void)r.ReadReal() : (void)r.ReadReals(c.Amounts);
      ADD_FAILURE() << c.Bytes << " read";
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.LineNo, 2) << c.Bytes;
      EXPECT_EQ(e.What, "the amount \"" + std::string(c.Amount) +
                            "\" is larger than any amount a document can hold");
    }
  }
  TLineReader r("1.79769313486231e308\r\n-1.79769313486231e308 1e308\r\n", "ann.tax");
  EXPECT_EQ(r.ReadReal(), 1.79769313486231e308);
  EXPECT_EQ(r.ReadReals(2), (std::vector<double>{-1.79769313486231e308, 1e308}));
}

TEST(LineReader, AHugeNumberLineGivesAShortMessage) {
  const std::string huge = "1" + std::string(50'000'000, '2') + "x\r\n";
  TLineReader r(huge, "ann.tax");
  try {
    r.ReadInteger();
    FAIL();
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.LineNo, 1);
    EXPECT_EQ(e.What, "invalid numeric format: expected a whole number, found \"1" +
                          std::string(59, '2') + "...\"");
  }
}

TEST(LineWriter, WritesCrLfAndKeepsEveryValueOnOneLine) {
  std::string out;
  TLineWriter w(out);
  w.WriteLine("first");
  w.WriteLine("two\r\nlines\nhere\r");
  w.WriteLine("");
  EXPECT_EQ(out, "first\r\ntwo  lines here \r\n\r\n");
  EXPECT_EQ(w.LineNo(), 3);
}

TEST(LineWriter, AFailedWriteIsAnErrorNamingTheFile) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  try {
    WriteBytes(out, "x\r\n", "ann.tax");
    FAIL();
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.FileName, "ann.tax");
  }
}
