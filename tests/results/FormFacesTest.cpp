// The forms are drawn in faces the program chooses, whatever stand-ins the
// machine's font configuration offers for the families the forms name.
#include "../platform/qt/QtApplication.h"

#include "results/FormBoxText.h"
#include "results/FormFaces.h"
#include "results/PageImageText.h"

#include <QFontInfo>

#include <gtest/gtest.h>

class FormFonts : public QtTest {};

TEST_F(FormFonts, ABoxSetInArialIsDrawnInItsMetricTwinWhateverTheMachineOffers) {
  TFormRecord box;
  ASSERT_EQ(box.FontName, "Arial");
  const QString offered = QFontInfo(QFont("Arial")).family();
  for (int style = 0; style <= 3; ++style) {
    TBoxStyle styled;
    styled.Apply(style);
    const QFontInfo drawn(BoxFont(box, styled));
    EXPECT_EQ(drawn.family().toStdString(), "Liberation Sans")
        << "style " << style << "; asked for Arial, the machine offers " << offered.toStdString();
    EXPECT_EQ(drawn.bold(), styled.Bold);
    EXPECT_EQ(drawn.italic(), styled.Italic);
  }
  TPageText text;
  text.Family = "DejaVu Sans";
  text.Size = 20;
  EXPECT_EQ(QFontInfo(PageTextFont(text)).family().toStdString(), "DejaVu Sans");
  EXPECT_TRUE(FaceInstalled("Liberation Sans"));
  EXPECT_FALSE(FaceInstalled("No Such Face Anywhere"));
}

TEST_F(FormFonts, TheFirstInstalledFaceOfEachFamilyIsChosen) {
  const struct {
    QStringList Installed;
    const char* Arial;  // what "Arial" is drawn in
    const char* DejaVu;
    const char* NoticeNames;  // the missing faces the notice names, "" for none
  } cases[] = {
      {{"Liberation Sans", "Arial", "DejaVu Sans"}, "Liberation Sans", "DejaVu Sans", ""},
      {{"Arial", "DejaVu Sans"}, "Arial", "DejaVu Sans", ""},
      {{"liberation sans", "DejaVu Sans"}, "Liberation Sans", "DejaVu Sans", ""},
      // Asked for by name all the same; the notice owns up to the stand-in.
      {{"DejaVu Sans"}, "Liberation Sans", "DejaVu Sans", "Liberation Sans (or Arial)"},
      {{"Liberation Sans"}, "Liberation Sans", "DejaVu Sans", "DejaVu Sans"},
      {{}, "Liberation Sans", "DejaVu Sans", "Liberation Sans (or Arial), DejaVu Sans"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Installed.join(", ").toStdString());
    TFormFaces faces(c.Installed);
    EXPECT_EQ(faces.Font("Arial").family().toStdString(), c.Arial);
    EXPECT_EQ(faces.Font("arial").family().toStdString(), c.Arial);
    EXPECT_EQ(faces.Font("DejaVu Sans").family().toStdString(), c.DejaVu);
    // A family the forms do not name, the tick boxes' symbol font among
    // them, is drawn in the layouts' face, never left to the machine.
    EXPECT_EQ(faces.Font("Wingdings").family().toStdString(), c.Arial);
    EXPECT_EQ(faces.Font("").family().toStdString(), c.Arial);
    EXPECT_EQ(faces.Font("Arial").hintingPreference(), QFont::PreferNoHinting);
    const QString notice = faces.MissingNotice();
    EXPECT_EQ(notice.isEmpty(), *c.NoticeNames == '\0') << notice.toStdString();
    EXPECT_TRUE(notice.contains(c.NoticeNames)) << notice.toStdString();
  }
}

TEST_F(FormFonts, TheMissingFacesAreToldOnceWithWhatToInstall) {
  TFormFaces faces({});
  const QString notice = faces.MissingNotice();
  EXPECT_EQ(notice.toStdString(),
            "The official forms are drawn in fonts that are not installed on this computer: "
            "Liberation Sans (or Arial), DejaVu Sans. Until they are (Debian packages: "
            "fonts-liberation2 fonts-dejavu-core) the forms are shown and printed in a stand-in "
            "font, and a box may not show all of its text.");
  EXPECT_EQ(faces.MissingNotice(), "");
  EXPECT_EQ(FormFaces().MissingNotice(), "") << "this machine lacks a face the forms need";
}
