// The framework's texts of the document commands, overridable by the program's resources.
#include "afxwin.h"

// Fallback texts, searched in order by id when the program's resources lack a string; an id
// missing here yields an empty string.
static const struct {
    UINT nID;
    LPCTSTR pszText;
} s_docStrings[] = {
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_RECENT_FILE, "Recent File"},
    {AFX_IDP_INVALID_FILENAME, "Invalid filename."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_INVALID_PATH, "%1 was not found or its path is not valid."},
    {AFX_IDP_FAILED_DISK_FULL, "%1 could not be saved because the disk is full."},
    {AFX_IDP_FAILED_ACCESS_READ, "Unable to read from %1: it is opened by someone else."},
    {AFX_IDP_FAILED_ACCESS_WRITE, "Unable to write to %1: it is read-only or opened by someone else."},
    {AFX_IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
    {AFX_IDS_PRINTTITLE, "Printing"},
    {AFX_IDS_PRINTONPORT, "on %1"},
    {AFX_IDS_PRINTPAGENUM, "Page %u"},
    {AFX_IDS_PREVIEWPAGEDESC, "Page %u\nPages %u-%u\n"},
    {AFX_IDS_ONEPAGE, "&One Page"},
    {AFX_IDS_TWOPAGE, "&Two Page"},
    {AFX_IDP_FAILED_TO_START_PRINT, "Failed to start print job."},
    {AFX_IDP_PRINT_FAILED, "The printer failed: %1 was not printed."},
};

CString AFXAPI AfxLoadDocString(UINT nID) {
    CString str;
    // The program's own resource string, when it has one, wins over the table below.
    if (str.LoadString(nID))
        return str;
    for (const auto& entry : s_docStrings) {
        if (entry.nID == nID)
            return CString(entry.pszText);
    }
    return CString();
}

CString AFXAPI AfxFormatDocString1(LPCTSTR lpszFormat, LPCTSTR lpsz1) {
    CString strResult;
    if (lpszFormat == NULL)
        return strResult;
    if (lpsz1 == NULL)
        lpsz1 = "";
    // Copies character by character, so only the exact pair "%1" is replaced; "%u" or a final lone
    // "%" is copied as it stands. Example: "Save changes to %1?" with "a.txt" gives "Save changes
    // to a.txt?".
    for (LPCTSTR p = lpszFormat; *p != 0; ++p) {
        if (p[0] == '%' && p[1] == '1') {
            strResult += lpsz1;
            // Steps over the '1' as well, so the loop's increment resumes after the pair instead
            // of copying the digit.
            ++p;
        } else {
            strResult += *p;
        }
    }
    return strResult;
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1) {
    // A null format cannot reach here: AfxLoadDocString returns an empty string for unknown ids,
    // and formatting that gives an empty result.
    rString = AfxFormatDocString1(AfxLoadDocString(nIDS), lpsz1);
}
