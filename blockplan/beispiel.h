#pragma once

// Builds the small built-in plan and prints what the collision test and the course-size
// value report say.
int zeigeBeispiel();
