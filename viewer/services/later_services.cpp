// Services whose work comes with the automatic clipboard search. Until it
// exists the timer's check finds nothing to do.
#include "dispatcher.h"

void AutoSearchCheck() {}
