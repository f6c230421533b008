// What steers the reading of a document: the file's version and the two
// partnership-layout flags. Saving always uses the newest layout.
#pragma once

struct TLayout {
  double Version = 7.0;
  bool PartnershipLayout = true;  // the personal-details tag carries "+"
  bool OldPartnerLayout = false;  // statement items end directly in a partner

  // The partner and partnership fields that only the newest layout holds.
  bool NewPartnerFields() const { return Version >= 7 && PartnershipLayout && !OldPartnerLayout; }
};

constexpr TLayout NewestLayout{};
