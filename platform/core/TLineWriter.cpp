/*
 * Collects lines ended by CR LF and writes finished bytes to a stream, throwing when the stream
 * fails.
 */
#include "TLineWriter.h"

#include "TInOutError.h"

void TLineWriter::WriteLine(std::string_view line) {
  ++Lines;
  const std::size_t start = Out.size();
  Out += line;
  // A break inside the text would shift every later line for a line-based reader.
  for (std::size_t i = start; i < Out.size(); ++i)
    if (Out[i] == '\r' || Out[i] == '\n') Out[i] = ' ';
  Out += "\r\n";
}

void WriteBytes(std::ostream& out, std::string_view bytes, const std::string& targetName) {
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // Flushed before the test so that errors held back by buffering show up.
  out.flush();
  if (!out) throw TInOutError(targetName, 0, "the file could not be written");
}
