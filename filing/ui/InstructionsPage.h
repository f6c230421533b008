// The instructions pane of the filing program: its page, and the commands its
// links stand for.
#pragma once

#include <QString>

enum class TInstructionLink { None, Submit, SaveResponse, PrintResponse };

QString InstructionsHtml();

// A link runs a command when its target holds the command's word anywhere.
TInstructionLink InstructionLinkOf(const QString& target);
