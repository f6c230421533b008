// Where the partnership return's pages find their records in the document.
#pragma once

#include "model/TTaxDocument.h"

inline TPartnership& Partnership(TTaxDocument& d) {
  return d.Partnership;
}
inline TTradeList& Trades(TTaxDocument& d) {
  return d.Partnership.Trades;
}
// The trade the trading pages and the statement work on.
inline TTrade& Trade(TTaxDocument& d) {
  return Trades(d).Current();
}
inline std::string& TradeName(TTrade& trade) {
  return trade.Description;
}
inline TPartnerList& Partners(TTaxDocument& d) {
  return d.Partnership.Partners;
}
inline TPartner& Partner(TTaxDocument& d) {
  return Partners(d).Current();
}
