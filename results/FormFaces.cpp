#include "FormFaces.h"

#include <QFontInfo>

namespace {

struct TFaceChoice {
  const char* Named;  // as the layouts or the page images name it
  std::vector<const char*> Faces;  // the first installed is drawn
  const char* Shown;  // the faces in the notice
  const char* Package;  // the Debian package that installs the first face
};

// The first row also draws every family the forms do not name.
const TFaceChoice Choices[] = {
    {"Arial", {"Liberation Sans", "Arial"}, "Liberation Sans (or Arial)", "fonts-liberation2"},
    {"DejaVu Sans", {"DejaVu Sans"}, "DejaVu Sans", "fonts-dejavu-core"},
};

std::size_t ChoiceFor(const QString& named) {
  for (std::size_t row = 0; row < std::size(Choices); ++row)
    if (named.compare(QLatin1String(Choices[row].Named), Qt::CaseInsensitive) == 0) return row;
  return 0;
}

QStringList InstalledFaces() {
  QStringList installed;
  for (const TFaceChoice& choice : Choices)
    for (const char* face : choice.Faces)
      if (FaceInstalled(face)) installed << face;
  return installed;
}

}  // namespace

TFormFaces::TFormFaces(const QStringList& installed) {
  QStringList shown, packages;
  for (const TFaceChoice& choice : Choices) {
    QString chosen;
    for (const char* face : choice.Faces)
      if (chosen.isEmpty() && installed.contains(face, Qt::CaseInsensitive)) chosen = face;
    if (chosen.isEmpty()) {
      // Asked for by name all the same: the machine's stand-in, which the
      // notice owns up to.
      chosen = choice.Faces.front();
      shown << choice.Shown;
      packages << choice.Package;
    }
    Chosen.push_back(chosen);
  }
  if (shown.isEmpty()) return;
  Missing = "The official forms are drawn in fonts that are not installed on this computer: " +
            shown.join(", ") + ". Until they are (Debian packages: " + packages.join(" ") +
            ") the forms are shown and printed in a stand-in font, and a box may not show all "
            "of its text.";
}

QFont TFormFaces::Font(const QString& named) const {
  QFont font(Chosen[ChoiceFor(named)]);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QString TFormFaces::MissingNotice() {
  if (Told || Missing.isEmpty()) return {};
  Told = true;
  return Missing;
}

bool FaceInstalled(const QString& face) {
  return QFontInfo(QFont(face)).family().compare(face, Qt::CaseInsensitive) == 0;
}

TFormFaces& FormFaces() {
  static TFormFaces faces(InstalledFaces());
  return faces;
}
