// The maintenance program's operations: dialog services, work files, the
// file boxes, the entry table and the dictionary rebuild.
#ifndef KEM_MAINT_KEMUT_H
#define KEM_MAINT_KEMUT_H

#include <initializer_list>
#include <string>

#include "kemud.h"
#include "kemtypes.h"

// Dialog services.
void SetWindow(HWND hwnd, int dlgId);
void DLOGSTATSetEntry(int stringId);
void TitleDisplay(int kind);
int WinMessage(int dlgId, int stringId);
// A message box owned by the main frame, moveable.
int KemudMessage(const char *text, const char *caption, ULONG style);
void FepCtrl(HWND hwnd, bool on);
void Hourglass(bool on);

// The viewer's use of a dictionary. 1 when the viewer runs and one of its
// option dictionaries is this file.
int KEMcheck(const char *lpszDicPath);
// The option dictionary check the engine makes (1 user dictionary, 2
// packaged, negative: unusable), carried here so that the program does not
// link the engine.
LONG CheckOption(LPCSTR lpszPath);

// Paths in the programs' form (drive letter, '\') and file names.
void MakePath(char *out, size_t size, const char *drive, const char *dir, const char *name);
// A work file of this run (lower-cased name, any old file removed).
void MakeFileName(char *out, size_t size, const char *name);
// Deletes the files matching pattern (case ignored) except one named keep.
void RemoveFile(const char *dir, const char *pattern, const char *keep = nullptr);
// The pending additions of the add dialog, kept through every rebuild.
constexpr char kAddTemp[] = "addtemp.@@s";
// The private work folder: made at start-up, removed at the end.
bool CreatePrivDir();
void RemovePrivDir();
// Program path (Shift-JIS, drive letters) to the Linux file name and back.
std::string FsPath(const char *programPath);
std::string FsToSjis(const std::string &name);
std::string SjisToFs(const std::string &name);
std::string ShowPath(const std::string &linuxPath);
bool FileExists(const std::string &fsPath);
// A copy of src at dst made complete beside it and renamed over it.
bool CopyFileAtomic(const std::string &src, const std::string &dst);

// The file boxes of dialogs 105 (side 0) and 106 (side 0 input, 1 dictionary).
struct FILEBOX {
    SELSIDE *lpSide;
    int idName, idFiles, idDirs, idDrive, idPath;
};
extern const FILEBOX FboxFile, FboxConvIn, FboxConvDic;
// Non-zero while the boxes are filled or selected by the program (their
// notifications are then no user's choice).
extern int fFillBox;
void DrvINSItem(HWND hwnd, const FILEBOX &fb);
void DirINSItem(HWND hwnd, const FILEBOX &fb);
void FilINSItem(HWND hwnd, const FILEBOX &fb);
void FidINSItem(HWND hwnd);
bool DriveChange(HWND hwnd, const FILEBOX &fb);
void DirChange(HWND hwnd, const FILEBOX &fb, const char *name);
void FileChange(HWND hwnd, const FILEBOX &fb);
// A double click (or Enter) in a directory list: into that directory.
void DirListChange(HWND hwnd, const FILEBOX &fb);
// Whether the focus is on one of these controls (Enter there was meant for
// the list, not for the default button).
bool FocusInBoxes(HWND hwnd, std::initializer_list<int> ids);
void FidChange(HWND hwnd);
void FileDisp(HWND hwnd, const FILEBOX &fb, const char *text);
void SaveDrivePath(HWND hwnd);
// The Linux path of a side's typed name; the shown (program) path too.
std::string SidePath(HWND hwnd, const FILEBOX &fb, std::string *shown = nullptr);
void RefreshSide(HWND hwnd, const FILEBOX &fb);

// The entry table.
int IndexRead();
void IdxINSItem(HWND hwndList);
bool edtbufToText(const char *path);
int IndexCheck(std::string *midasi);
int MeanConv(std::string *imi);
int FindCharCheck(const char *typed);
int FindExec();
// Result 1 headword, 2 meaning empty, 3 meaning too long; 0 accepted (the
// headword made full width, the meaning with ｜ for line breaks).
int EntryCheck(std::string *midasi, std::string *imi);
// The fields of the correct and add dialogs: Enter in the headword moves on
// to the meaning; ｜ shown as line breaks; messages 39-41 for results 1-3.
void EntryKey(HWND hwnd, int idMidasi, int idImi, int key);
std::string ImiToLines(const std::string &imi);
void EntryMessage(HWND hwnd, int dlgId, int result, int idMidasi, int idImi);
int EditExec(HWND hwnd);
int JregExec(HWND hwnd);
int JaddExec();
int DeleteExec();

// Rebuild kinds and the rebuild.
enum : int { MAKE_EDIT = 1, MAKE_ADD = 6, MAKE_NEW = 7 };
// 0 when the dictionary was rebuilt; otherwise the old one is unchanged.
int MakeDic(const char *text, const char *dic, int kind);
void ConvExec(HWND hwnd);
void TextExport(HWND hwnd);
// Test seam: called before each step of MakeDic with its number (1 check,
// 2 sort, 3 conversion, 4 merge, 5 build).
extern void (*pfnMakeDicStep)(int step);

#endif
