// Services whose work comes with the automatic clipboard search and the
// search input dialogs. Until they exist the timer's check finds nothing to
// do and every input dialog may open (there is no dialog yet to open).
#include "dispatcher.h"

void AutoSearchCheck() {}

bool ValidationSearch(int) { return true; }
