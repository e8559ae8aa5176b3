#pragma once

class QWidget;
struct CTamrelZustand;

// "Dr&ucken" > "&Schienen": the rail overview of the current Block database in the print
// preview, from which the planner prints it (or saves it as a PDF file).
void druckeSchienen(QWidget* eltern, CTamrelZustand& zustand);
