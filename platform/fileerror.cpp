/*
 * Maps errno values to Japanese reasons through a fixed table, falling back to a text that shows
 * the number, and builds the three-line messages shown for a failed read or save. FileErrorMessage
 * passes the code through FileErrorReason, which puts EILSEQ in its place when
 * CFile::HasSystemName rejects the name, then hands the reason to FileReasonMessage, which joins
 * the failure, the name and the reason with newlines.
 */
#include "platform/fileerror.h"

#include <cerrno>

#include "platform/cfile.h"

const char kFileReadFailed[] = "ファイルを読み込めませんでした。";
const char kFileWriteFailed[] = "ファイルに保存できませんでした。";

namespace {

struct ErrorText {
    int nError;
    const char* pszText;
};

// Searched in order, first match wins; several codes share one text, and the row for 0 is not an
// errno but the mark for contents that are not such a file.
constexpr ErrorText kErrorTexts[] = {
    {0, "ファイルの内容が正しくありません。"},
    {ENOENT, "ファイルが見つかりません。"},
    {ENOTDIR, "ファイルが見つかりません。"},
    {EACCES, "アクセスが拒否されました。"},
    {EPERM, "アクセスが拒否されました。"},
    {ENOSPC, "ディスクの空き容量が不足しています。"},
    {EDQUOT, "ディスクの使用量が上限に達しています。"},
    {EROFS, "読み取り専用です。"},
    {ELOOP, "リンクが循環しています。"},
    {EISDIR, "フォルダです。ファイルを指定してください。"},
    {ENXIO, "通常のファイルではありません（パイプ、デバイスなど）。"},
    {EFBIG, "ファイルが大きすぎます。"},
    {EWOULDBLOCK, "ほかのプログラムが使用中です。"},
    {EBUSY, "ほかのプログラムが使用中です。"},
    {ETXTBSY, "ほかのプログラムが使用中です。"},
    {ENOLCK, "ファイルをロックできません。"},
    {ESTALE, "ファイルがほかで削除または移動されました。"},
    {ENAMETOOLONG, "ファイル名が長すぎます。"},
    {EILSEQ, "ファイル名に使えない文字が含まれています。"},
    {EMFILE, "開いているファイルが多すぎます。"},
    {ENFILE, "開いているファイルが多すぎます。"},
    {ENOMEM, "メモリが不足しています。"},
    {EIO, "ディスクの読み書きに失敗しました。"},
};

} // namespace

CString FileErrorText(int nError)
{
    for (const ErrorText& row : kErrorTexts)
        if (row.nError == nError) return row.pszText;
    CString text;
    // Any code the table lacks, negative ones included, is shown by its number.
    text.Format("システムエラーです（エラー番号 %d）。", nError);
    return text;
}

CString FileErrorReason(const CString& strFileName, int nError)
{
    // The system was never asked about a name it cannot take: whatever the
    // failure, the name is why.
    return FileErrorText(CFile::HasSystemName(strFileName) ? nError : EILSEQ);
}

CString FileErrorMessage(const char* pszFailed, const CString& strFileName, int nError)
{
    return FileReasonMessage(pszFailed, strFileName, FileErrorReason(strFileName, nError));
}

CString FileReasonMessage(const char* pszFailed, const CString& strFileName, const CString& strReason)
{
    return CString(pszFailed) + "\n" + strFileName + "\n" + strReason;
}
