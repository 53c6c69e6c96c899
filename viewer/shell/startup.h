// The viewer's start-up, termination and clean-up, in their fixed order.
#ifndef KEM_VIEWER_STARTUP_H
#define KEM_VIEWER_STARTUP_H

// Start-up up to the message loop. False when the program ends without
// running it (second instance, engine library missing).
bool ViewerStart();
// After the loop: close the dictionaries, write the window position, save
// the history.
void ViewerTerminate();
// Always: destroy the help instance, the tool bar and the main window.
void ViewerCleanup();

#endif
