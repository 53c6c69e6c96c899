// Dragging a dictionary button (mouse button 2) onto the main client opens
// that dictionary's input dialog in a new window at the drop point.
#include "dispatcher.h"
#include "main_window.h"
#include "viewer_ids.h"
#include "viewer_state.h"
#include "window_table.h"

namespace {
HPOINTER hptrDrag;      // 0: no drag under way
HPOINTER hptrBefore;
int idDragSource;
}  // namespace

bool DragPending() { return hptrDrag != 0; }

bool StartDrag(int idSource) {
    if (hptrDrag) return false;
    idDragSource = idSource;
    if (WinTbl.iCount > 0) CaptureSelection();
    hptrBefore = WinQueryPointer();
    hptrDrag = WinLoadPointer(PTR_DRAG);
    return hptrDrag != 0;
}

// Mouse messages of the main client; true when the drag took them.
bool DragMessage(ULONG msg, MPARAM mp1) {
    if (!hptrDrag) return false;
    if (msg == WM_MOUSEMOVE) {
        WinSetPointer(hptrDrag);
        return true;
    }
    WinSetPointer(hptrBefore);
    WinDestroyPointer(hptrDrag);
    hptrDrag = 0;
    fForceNew = 1;
    fPlaceAtRect = 1;
    rclLastWin.xLeft = SHORT1FROMMP(mp1);
    rclLastWin.yTop = SHORT2FROMMP(mp1);
    OpenViewerWindow(idDragSource);
    return true;
}
