// The faces the form pages are drawn in, chosen here and not left to the
// machine's font substitution: that offers a different stand-in for "Arial"
// on every machine, so a page, and what fits in its boxes, would change with
// the fonts installed. The layouts' "Arial" is drawn in Liberation Sans, its
// metric twin, or in Arial itself where only that is installed; the page
// images' texts in DejaVu Sans, whose widths their captions were laid out in.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class TFormFaces {
public:
  // installed: the faces that resolve as themselves (FaceInstalled).
  explicit TFormFaces(const QStringList& installed);

  // The font a family named by a layout or a page image is drawn in; a name
  // the forms do not use is drawn in the layouts' face. Unhinted, so a
  // text's width is the same at every size and on every device.
  QFont Font(const QString& named) const;
  // For the user, once: which faces are missing, what to install, and that
  // the forms are drawn in a stand-in meanwhile. Empty when every face is
  // installed, and after it has been said.
  QString MissingNotice();

private:
  std::vector<QString> Chosen;  // by row of the faces table
  QString Missing;
  bool Told = false;
};

// Whether asking for the face gives the face itself, not a stand-in.
bool FaceInstalled(const QString& face);

// The faces of this run, chosen from the machine's fonts at first use.
TFormFaces& FormFaces();
