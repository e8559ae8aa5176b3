#pragma once

#include <QIcon>

#include "befehl.h"

// The tool bar pictures of the planning program: 16-pixel drawings of our own, made when asked
// (sharp at twice the size on dense screens too). A command without a picture gets an empty
// icon.
namespace symbole {

QIcon symbol(Befehl befehl);
// The program's icon: a small planning board.
QIcon programm();

}  // namespace symbole
