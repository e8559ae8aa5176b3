#include "hinweisfenster.h"

#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"

// Shows each engine message as a warning over the main window.
void CHinweisFenster::zeige(std::string_view text) { rueckfrage::warnung(m_eltern, qttext::ausKern(text)); }
