// The words the user reads for each system error, written out as they must
// read, so that a reason that says something else than the error means fails.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/codepage.h"
#include "platform/fileerror.h"
#include "tests/support/utf8.h"

TEST(FileError, EachSystemErrorGivesTheReasonItMeans)
{
    const struct {
        int nError;
        const char* pszReason;
    } cases[] = {
        {0, "ファイルの内容が正しくありません。"},
        {ENOENT, "ファイルが見つかりません。"},
        {ENOTDIR, "ファイルが見つかりません。"},
        {EACCES, "アクセスが拒否されました。"},
        {EPERM, "アクセスが拒否されました。"},
        {EISDIR, "フォルダです。ファイルを指定してください。"},
        {ENXIO, "通常のファイルではありません（パイプ、デバイスなど）。"},
        {ELOOP, "リンクが循環しています。"},
        {ENAMETOOLONG, "ファイル名が長すぎます。"},
        {EILSEQ, "ファイル名に使えない文字が含まれています。"},
        {ENOSPC, "ディスクの空き容量が不足しています。"},
        {EDQUOT, "ディスクの使用量が上限に達しています。"},
        {EROFS, "読み取り専用です。"},
        {EFBIG, "ファイルが大きすぎます。"},
        {EBUSY, "ほかのプログラムが使用中です。"},
        {ETXTBSY, "ほかのプログラムが使用中です。"},
        {EWOULDBLOCK, "ほかのプログラムが使用中です。"},
        {ENOLCK, "ファイルをロックできません。"},
        {ESTALE, "ファイルがほかで削除または移動されました。"},
        {EMFILE, "開いているファイルが多すぎます。"},
        {ENFILE, "開いているファイルが多すぎます。"},
        {ENOMEM, "メモリが不足しています。"},
        {EIO, "ディスクの読み書きに失敗しました。"},
        {EPIPE, "システムエラーです（エラー番号 32）。"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileErrorText(c.nError), CString(c.pszReason)) << c.nError;
}

// The failure, the file and the reason, one to a line; a name the system
// cannot take is the reason, whatever the system said, and is shown as given.
TEST(FileError, MessageNamesTheFileAndOneReason)
{
    EXPECT_EQ(FileErrorMessage(kFileReadFailed, "C:\\データ\\a.prj", EACCES),
              CString("ファイルを読み込めませんでした。\nC:\\データ\\a.prj\nアクセスが拒否されました。"));
    const std::string strGiven = U8(u8"/tmp/Caf\u00e9.prj");
    const CString strForeign = Utf8ToCP932FileName(strGiven);
    for (const int nError : {ENOENT, EACCES, 0})
        EXPECT_EQ(CP932ToUtf8(FileErrorMessage(kFileWriteFailed, strForeign, nError)),
                  CP932ToUtf8(CString("ファイルに保存できませんでした。\n")) + strGiven +
                      CP932ToUtf8(CString("\nファイル名に使えない文字が含まれています。")))
            << nError;
}
