#include "TTaxBase.h"

#include "model/TTaxDocument.h"

const TTaxDocument& TTaxBase::Document() const {
  static const TTaxDocument none;
  return Doc ? *Doc : none;
}
