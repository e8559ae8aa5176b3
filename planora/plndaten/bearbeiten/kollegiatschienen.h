#pragma once

#include <string>
#include <vector>

class CPLN_Daten;
class CPLN_O_Kollegiat;
class CPLN_O_Schiene;

// The rails strip of the student window: the rails of the student's year group and what each
// shows for the student.
class CKollegiatSchienen {
public:
    // The rails holding a course of the year group and the empty rails, in rail order.
    static std::vector<CPLN_O_Schiene*> schienen(CPLN_Daten& daten, bool k12);
    // "---" when none of the student's courses lies in the rail, else the names of the courses
    // there ("#" between two of them: a collision).
    static std::string text(const CPLN_O_Kollegiat& kollegiat, const CPLN_O_Schiene* schiene);
    // Every rail with a window writes the student's text into it.
    static void zeige(CPLN_Daten& daten, const CPLN_O_Kollegiat& kollegiat);
};
