// The assertion facility: a failed internal check is shown, then the program ends abnormally.
#pragma once

// Shows "Assertion failed: CONDITION, file SOURCE, line LINE" and aborts when `holds` is false.
void check_assertion(bool holds, const char* condition, const char* source, int line);
