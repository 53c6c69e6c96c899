// The viewer's start-up, termination and clean-up, in their fixed order.
#ifndef KEM_VIEWER_STARTUP_H
#define KEM_VIEWER_STARTUP_H

#include <string>

// Start-up up to the message loop. False when the program ends without
// running it (second instance, engine library missing).
bool ViewerStart();
// After the loop: close the dictionaries, write the window position, save
// the history.
void ViewerTerminate();
// Always: destroy the help instance, the tool bar and the main window.
void ViewerCleanup();

// The name this viewer registers as the single instance (and listens
// under for words handed in by later starts).
const char *ViewerInstanceName();

// Which dictionaries the open left usable; says so when none is.
void ApplyAvailability();
// An option dictionary's file as it is named on disk (the profile keeps the
// name upper-cased).
std::string OptionFileOnDisk(const char *name);
// Checks the option dictionaries and opens the whole set into KemFH from
// the profile's values; availability applied on failure, or always.
void OpenDictionarySet(bool applyAlways);

#endif
