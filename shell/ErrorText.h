// Errors in words for a message box: input/output errors with the file's
// path as the system spells it, the line, and what went wrong in the
// document's own text; and the messages of a document that did not open or
// was not saved.
#pragma once

#include <QString>

#include <exception>
#include <string>

class TInOutError;

QString DescribeError(const TInOutError& error);
QString DescribeError(const std::exception& error);

// Why a document could not be opened: the file's name and, where the reader
// stopped at a line, that line; the reader's own words on a second line.
QString OpenFailure(const std::string& path, const std::exception& error);
// A file the reader refused as no document it can read.
QString OpenRefusal(const std::string& path, const std::string& refusal);

// Why a document was not saved to the path, in the user's terms: what is
// wrong with its folder, and that the file on disk is as it was when there is
// one; the system's words on a second line.
QString SaveFailure(const std::string& path, const std::exception& error, bool fileOnDisk);
