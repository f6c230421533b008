// The base of every calculator: the root it belongs to and the documents it
// computes for. A cell reaches another calculator through the root, as
// Root.SUM(), a constant as Root.Varia().C9, and the document as Document().
#pragma once

class TAllowances;
class TFiscora;
class TTaxDocument;

// A new, empty return: what a cell reads while no document is attached.
const TTaxDocument& NoDocument();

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
  // The document being computed. The program resets its engine with no
  // document at start-up and after the last window closes: a cell read then
  // sees a new, empty return and yields that return's figures.
  const TTaxDocument& Document() const;
  // The engine's only writes into a document: the tax-credit flags of its
  // allowances. With no document attached there is nothing to write. A flag
  // that changes is a change of the document like any other: figures read
  // before it may have read the old value.
  void SetAllowancesFlag(int TAllowances::*flag, bool value) noexcept;

  TFiscora& Root;
  TTaxDocument* Doc = nullptr;        // may be none: cells read Document()
  TTaxDocument* SpouseDoc = nullptr;  // none when no spouse's document is open
};
