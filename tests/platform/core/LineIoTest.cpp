#include "platform/core/TInOutError.h"
#include "platform/core/TLineReader.h"
#include "platform/core/TLineWriter.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(LineReader, LinesEndInCrLfOrLf) {
  TLineReader r("one\r\ntwo\nthree");
  EXPECT_EQ(r.ReadLine(), "one");
  EXPECT_EQ(r.ReadLine(), "two");
  EXPECT_FALSE(r.AtEof());
  EXPECT_EQ(r.ReadLine(), "three");
  EXPECT_EQ(r.LineNo(), 3);
  EXPECT_TRUE(r.AtEof());
  EXPECT_EQ(r.ReadLine(), "");  // past the end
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
  EXPECT_EQ(r.ReadInteger(), 0);  // end of the file
  EXPECT_EQ(r.ReadReal(), 0);
  EXPECT_EQ(r.ReadLine(), "");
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
