#pragma once

#include <functional>

class CAbbruchDialog;
class CPLN_Daten;
class CPLN_O_Kurs;

// Runs one background operation behind the abort dialog: the worker thread changes the plan
// while the calling thread shows the dialog; cancelling sets the abort flag, which the worker
// reads at every step. Returns the background result (1 done, 0 not done); 0 at once when
// editing is not allowed.
//
// The worker gets the dialog to change its button text; it closes the dialog itself when it
// finishes without an abort.
int fuehreMitAbbruchDialogAus(CPLN_Daten& daten, CPLN_O_Kurs* argument,
                              const std::function<void(CAbbruchDialog&)>& arbeit);

// The end of a background worker: after a failure every student gets its saved courses back;
// the result is stored, the dialog closed unless the user cancelled it (also after an abort from
// elsewhere, such as the end of the program: nobody else would close it), and the running flag
// lowered.
void beendeHintergrundArbeit(CPLN_Daten& daten, CAbbruchDialog* dialog, bool gescheitert);
