#pragma once

// The part of a cell a mouse press hits: the boxes act on their own, the rest of the cell
// only activates it.
enum class ZellTeil { Fixierung, Auswahl, Rest };
