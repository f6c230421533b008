// Every partner of the partnership return holds one statement item per
// trade, in trade order, the item at position i named i in decimal: the
// statement figures and its facsimile read a partner's share of a trade by
// position. These keep that true as trades come and go.
#pragma once

class TPartner;
class TPartnership;

// Appends a blank trade and makes it current; every partner gains an item
// for it, made current.
void AddTrade(TPartnership& partnership);

// Removes the current trade (a list left empty gains a blank one) and makes
// the first current; every partner loses the item at its position, keeps at
// least one, has every item renamed to its position and the first current.
void DeleteCurrentTrade(TPartnership& partnership);

// A list shorter than the trades (only a file gives one) gains blank items
// named by position up to the count; nothing else of the partner changes.
void FillStatements(TPartner& partner, int trades);

// Appends a partner holding one blank item per trade and makes it current.
void AddPartner(TPartnership& partnership);

// Removes the current partner; a list left empty gains a partner built as
// AddPartner builds one. The first partner becomes current.
void DeleteCurrentPartner(TPartnership& partnership);

// Makes the current partner's item for the current trade current, first
// repairing a list that a file gave out of step: blank items appended up
// to the trade count and every item named by its position.
void AlignWithCurrentTrade(TPartnership& partnership);
