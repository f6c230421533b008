// The base of every calculator: the root it belongs to and the documents it
// computes for. A cell reaches another calculator through the root, as
// Root.SUM(), and a constant as Root.Varia().C9.
#pragma once

class TFiscora;
class TTaxDocument;

class TTaxBase {
public:
  explicit TTaxBase(TFiscora& root) : Root(root) {}
  virtual ~TTaxBase() = default;
  TTaxBase(const TTaxBase&) = delete;
  TTaxBase& operator=(const TTaxBase&) = delete;

  // Forgets every memoised figure. It cannot fail: the spouse swap relies on
  // it to put the claimant's figures back.
  virtual void Reset() noexcept {}
  virtual void SetDocuments(TTaxDocument* document, TTaxDocument* spouse) noexcept {
    Doc = document;
    SpouseDoc = spouse;
  }

protected:
  TFiscora& Root;
  TTaxDocument* Doc = nullptr;
  TTaxDocument* SpouseDoc = nullptr;  // none when no spouse's document is open
};
