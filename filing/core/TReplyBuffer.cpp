#include "TReplyBuffer.h"

#include "platform/core/TStringList.h"

std::string TReplyBuffer::Text() const {
  TStringList lines;
  lines.SetText(Body);
  return lines.Text();
}
