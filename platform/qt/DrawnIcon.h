// Icons drawn in code, so they need no picture files and stay sharp at every
// size: the drawing works on a 24 by 24 grid and is scaled to each size.
#pragma once

#include <QIcon>

#include <functional>

class QPainter;

QIcon DrawnIcon(const std::function<void(QPainter&)>& draw);

// The programs' window icon: a return form with a pound sign.
QIcon ProgramIcon();
