#pragma once

class CPLN_Daten;

// A small complete plan: one K12 cohort, six subjects, five rails, eight students, and one
// student whose courses collide in a rail. It shows the planning model at work without a
// Block database.
void baueBeispielplan(CPLN_Daten& daten);
