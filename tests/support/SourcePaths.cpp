/*
 * Joins the compiled-in root and the argument with a slash, without checking that the path exists.
 */
#include "SourcePaths.h"

std::string SourcePath(const std::string& relative) {
  return std::string(FISCORA_SOURCE_DIR) + "/" + relative;
}
