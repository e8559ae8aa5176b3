/*
 * The default text is empty for every column, so records that don't override it sort first.
 */
#include "pln_objekt.h"

std::string CPLN_Objekt::spaltenText(int) const { return {}; }
