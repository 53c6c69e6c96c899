// The commands of kemudtool; see commands.h. Every command that writes work
// files (the sort's go to the current directory) runs them in a private
// work directory, removed before it returns.
#include "commands.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "dic_header.h"
#include "kemudos2.h"
#include "messages.h"
#include "text_encoding.h"
#include "work_dir.h"

namespace {

void Error(const std::string &sMsg)
{
    fprintf(stderr, "kemudtool: %s\n", sMsg.c_str());
}

std::string Format(const char *lpszFmt, const std::string &sArg)
{
    std::string s = lpszFmt;
    size_t i = s.find("%s");
    if (i != std::string::npos)
        s.replace(i, 2, sArg);
    return s;
}

int Usage()
{
    fputs("kemudtool: wrong arguments (run kemudtool without any for help)\n",
          stderr);
    return EXIT_USAGE;
}

// The Shift-JIS file the builder reads for a text argument: the file itself,
// or a converted copy in the work directory when it is UTF-8. A file that
// cannot be read is passed on as it is, for the builder to report.
std::string PrepareText(const std::string &sPath, const WorkDir &work,
                        const char *lpszCopy)
{
    std::string sAbs = AbsolutePath(sPath);
    if (DetectUtf8File(sAbs) != 1)
        return sAbs;
    std::string sCopy = WorkFile(work, lpszCopy);
    if (!Utf8FileToSjis(sAbs, sCopy))
        return sAbs;
    return sCopy;
}

// Shows the error report of a check on the terminal, its first lines only
// when it is long (past the record limit it copies every line).
void ShowErrorReport(const std::string &sErr)
{
    constexpr int kMaxLines = 60;
    FILE *fp = fopen(sErr.c_str(), "rb");
    if (fp == nullptr)
        return;
    char *lpLine = nullptr;
    size_t iCap = 0;
    ssize_t n;
    int iLines = 0;
    while ((n = getline(&lpLine, &iCap, fp)) > 0) {
        if (++iLines > kMaxLines) {
            fputs("…（以下省略）\n", stderr);
            break;
        }
        fputs(SjisToUtf8(std::string(lpLine, static_cast<size_t>(n))).c_str(),
              stderr);
    }
    free(lpLine);
    fclose(fp);
}

bool MakeWork(WorkDir *lpWork)
{
    if (CreateWorkDir(lpWork))
        return true;
    Error(kMsgNoWorkDir);
    return false;
}

// The start of the commands that read one text: the work directory, the
// text readied in it as the builder reads it (*lpIn), and, with bEnter, the
// work directory made current for the sort's work files.
bool StartWork(WorkDir *lpWork, const std::string &sText, std::string *lpIn,
               bool bEnter)
{
    if (!MakeWork(lpWork))
        return false;
    *lpIn = PrepareText(sText, *lpWork, "input.@@s");
    if (bEnter && !EnterWorkDir(lpWork)) {
        Error(kMsgNoWorkDir);
        return false;
    }
    return true;
}

// The builder's steps that keep their own work files in the work directory.
LONG MakeDic(const WorkDir &work, const std::string &sText, const std::string &sDic)
{
    return UserMake(sText.c_str(), WorkFile(work, "no1.@@s").c_str(),
                    WorkFile(work, "midasi.@@s").c_str(),
                    WorkFile(work, "imi.@@s").c_str(), sDic.c_str());
}

LONG ConvDic(const WorkDir &work, const std::string &sDic, const std::string &sOut)
{
    return TextConv(sDic.c_str(), WorkFile(work, "mtxt.@@s").c_str(),
                    WorkFile(work, "itxt.@@s").c_str(), sOut.c_str());
}

// A failed step of a command: the message, and its result as exit status.
int Failed(LONG r, const char *lpszWhat, const std::string &sCause)
{
    Error(std::string(lpszWhat) + sCause);
    return static_cast<int>(r);
}

} // namespace

int CmdCheck(const Args &args)
{
    if (args.size() != 4)
        return Usage();
    WorkDir work;
    std::string sIn;
    if (!StartWork(&work, args[0], &sIn, false))
        return EXIT_NO_WORK;
    std::string sDic = args[1] == "-" ? std::string() : AbsolutePath(args[1]);
    LONG r = TextCheck(sIn.c_str(), sDic.c_str(), args[2].c_str(),
                       args[3].c_str());
    if (r == 0)
        printf("%s\n", kMsgCheckDone);
    else if (r == 9)
        Error(Format(kMsgErrorReport, args[3]));
    else
        return Failed(r, kMsgCheckFailed, CheckCause(r));
    return static_cast<int>(r);
}

int CmdSort(const Args &args)
{
    if (args.size() != 2)
        return Usage();
    std::string sOut = AbsolutePath(args[1]);
    WorkDir work;
    std::string sIn;
    if (!StartWork(&work, args[0], &sIn, true))
        return EXIT_NO_WORK;
    LONG r = TextSort(sIn.c_str(), sOut.c_str());
    LeaveWorkDir(&work);
    return r == 0 ? 0 : Failed(r, "", SortCause(r));
}

int CmdMake(const Args &args)
{
    if (args.size() != 2)
        return Usage();
    WorkDir work;
    std::string sIn;
    if (!StartWork(&work, args[0], &sIn, false))
        return EXIT_NO_WORK;
    LONG r = MakeDic(work, sIn, args[1]);
    return r == 0 ? 0 : Failed(r, "", MakeCause(r));
}

int CmdConv(const Args &argsIn)
{
    Args args = argsIn;
    bool bUtf8 = !args.empty() && args[0] == "--utf8";
    if (bUtf8)
        args.erase(args.begin());
    if (args.size() != 2)
        return Usage();
    if (!IsUserDictionary(args[0])) {
        Error(kMsgNotDic);
        return EXIT_NOT_DIC;
    }
    WorkDir work;
    if (!MakeWork(&work))
        return EXIT_NO_WORK;
    std::string sOut = bUtf8 ? WorkFile(work, "kemtext.@@s") : args[1];
    LONG r = ConvDic(work, args[0], sOut);
    if (r == 0 && bUtf8 && !SjisFileToUtf8(sOut, args[1]))
        r = 8; // the output text cannot be written
    if (r != 0)
        return Failed(r, "", ConvCause(r));
    printf("%s\n", Format(kMsgConvDone, args[1]).c_str());
    return 0;
}

int CmdMerge(const Args &args)
{
    if (args.size() != 3)
        return Usage();
    WorkDir work;
    if (!MakeWork(&work))
        return EXIT_NO_WORK;
    std::string sFirst = PrepareText(args[0], work, "first.@@s");
    std::string sSecond = PrepareText(args[1], work, "second.@@s");
    LONG r = TextMerge(sFirst.c_str(), sSecond.c_str(), args[2].c_str());
    return r == 0 ? 0 : Failed(r, "", MergeCause(r));
}

int CmdBuild(const Args &args)
{
    if (args.size() != 2)
        return Usage();
    const std::string sDic = AbsolutePath(args[1]);
    if (!HasUsrExtension(sDic)) {
        Error(kMsgBadDicName);
        return EXIT_NOT_DIC;
    }
    struct stat st;
    // An existing dictionary gets the text's records added; anything else
    // under its name is refused rather than overwritten.
    const bool bAdd = stat(sDic.c_str(), &st) == 0;
    if (bAdd && !IsUserDictionary(sDic)) {
        Error(kMsgNotDic);
        return EXIT_NOT_DIC;
    }
    struct stat stIn;
    if (stat(args[0].c_str(), &stIn) == 0 && stIn.st_size == 0) {
        Error(kMsgEmptyInput);
        return 1;
    }

    WorkDir work;
    std::string sIn;
    if (!StartWork(&work, args[0], &sIn, true))
        return EXIT_NO_WORK;
    const std::string sText = WorkFile(work, "text.@@s");
    const std::string sErr = WorkFile(work, "errtext.err");
    const std::string sSorted = WorkFile(work, "sin.@@s");

    bool bRejected = false;
    LONG r = TextCheck(sIn.c_str(), bAdd ? sDic.c_str() : "", sText.c_str(),
                       sErr.c_str());
    if (r == 9) {
        bRejected = true;
        ShowErrorReport(sErr);
        Error(std::string(kMsgErrorShown) + kMsgContinue);
    } else if (r != 0) {
        return Failed(r, kMsgCheckFailed, CheckCause(r));
    }

    r = TextSort(sText.c_str(), sSorted.c_str());
    if (r != 0)
        return Failed(r, kMsgBuildFailed, SortCause(r));
    std::string sBuild = sSorted;
    if (bAdd) {
        const std::string sOld = WorkFile(work, "kemtext.@@s");
        r = ConvDic(work, sDic, sOld);
        if (r != 0)
            return Failed(r, kMsgBuildFailed, ConvCause(r));
        sBuild = WorkFile(work, "mg.@@s");
        r = TextMerge(sOld.c_str(), sSorted.c_str(), sBuild.c_str());
        if (r != 0)
            return Failed(r, kMsgBuildFailed, MergeCause(r));
    }
    r = MakeDic(work, sBuild, sDic);
    if (r != 0)
        return Failed(r, kMsgBuildFailed, MakeCause(r));
    printf("%s\n", kMsgBuildDone);
    return bRejected ? 9 : 0;
}
