// Input/output errors in words for a message box: the file's path as the
// system spells it, the line, and what went wrong in the document's own text.
#pragma once

#include <QString>

#include <exception>

class TInOutError;

QString DescribeError(const TInOutError& error);
QString DescribeError(const std::exception& error);
