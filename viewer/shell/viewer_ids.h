// Resource ids, command ids and the viewer's own messages.
#ifndef KEM_VIEWER_VIEWER_IDS_H
#define KEM_VIEWER_VIEWER_IDS_H

#include "kpwin.h"

// Messages between the viewer's windows.
enum : ULONG {
    UM_SETUP = WM_USER + 1,      // fill yourself; mp1 = the command id that opened you
    UM_PLACE = WM_USER + 2,      // position yourself
    UM_DEFSEARCH = WM_USER + 3,  // to the main window: F1 pressed in a dialog
    UM_LOOKUP = WM_USER + 4,     // to the main window: a word handed in from the desktop
};

// Menu commands.
enum : int {
    IDM_FILE = 100, IDM_PRINT = 101, IDM_EXIT = 102, IDM_DICT = 103,
    IDM_DICT_FIRST = 104, IDM_DICT_LAST = 119,        // open 1001-1016
    IDM_KANWA = 111,
    IDM_NEWWIN_FIRST = 120, IDM_NEWWIN_LAST = 135,    // the same in a new window
    IDM_NEWWIN_KANWA = 127,
    IDM_EDIT = 200, IDM_COPY = 201, IDM_PASTE = 202,
    IDM_WINDOW = 300, IDM_TILE = 301, IDM_CASCADE = 302, IDM_CLOSEALL = 303,
    IDM_OTHER = 400, IDM_SETTINGS = 401, IDM_HISTORY = 402,
    IDM_HELP = 500, IDM_HELPINDEX = 501, IDM_HELPKEYS = 502, IDM_ABOUT = 503,
};

// Tool-bar buttons; they double as the command ids of the input dialogs.
enum : int {
    IDT_KOKUGO = 1001, IDT_KOKUGO_REV = 1002, IDT_WAEI = 1003, IDT_WAEI_REV = 1004,
    IDT_EIWA = 1005, IDT_EIWA_REV = 1006, IDT_IDIOM = 1007, IDT_KANWA = 1008,
    IDT_OPT_FIRST = 1009, IDT_OPT_LAST = 1016, IDT_APPLINK = 1017,
};

// Dialogs and the windows the dispatcher opens by id.
enum : int {
    IDD_TOOLBAR = 1000,
    IDD_KOKUINP = 1100, IDD_WAEIINP = 1200, IDD_EIWAINP = 1300,
    IDD_KANWINP = 1400, IDD_OPTNINP = 1500,
    IDD_ENVSET1 = 1600, IDD_ENVSET2 = 1601, IDD_ENVSET3 = 1602,
    IDD_ABOUT = 2000, IDD_HISTORY = 2100,
    IDD_KOKUDSP = 2200, IDD_WAEIDSP = 2300, IDD_EIWADSP = 2400,
    IDD_EIJYDSP = 2500, IDD_KANWDSP = 2600, IDD_OPTNDSP = 2700,
    IDD_LIST = 2800, IDD_CANDIDATES = 2900,
};
enum : int { IDC_ABOUT_ICON = 2002, IDC_ABOUT_OK = 2001 };

// Help panels of the help file.
enum : int { HLP_MAIN = 1010, HLP_KOKUGO = 1040, HLP_WAEI = 1370, HLP_EIWA = 1130,
             HLP_KANWA = 1080, HLP_OPTION = 40, HLP_HISTORY = 2100 };

// Window groups (replacement classes).
enum : int { GROUP_AUX = 0, GROUP_DICT = 2, GROUP_ENV1 = 4, GROUP_ENV2 = 5,
             GROUP_ENV3 = 6 };

// The main window's timer.
enum : int { TID_AUTOSEARCH = 1000 };

#endif
