// Printing checks: the PDFs of print jobs as pdftext.sh leaves their texts.
#include "printcheck.h"
#include <stdlib.h>
#include <fstream>
#include <sstream>

namespace pvltest {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
static std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

static std::string InfoField(const std::string& info, const std::string& name) {
    std::istringstream in(info);
    std::string line;
    while (std::getline(in, line)) {
        // Returns the value after "name:" on the first line that starts with it, with leading
        // spaces dropped; e.g. "Pages:    3" gives "3". If no line matches, the result is empty.
        if (line.compare(0, name.size() + 1, name + ":") == 0) {
            size_t p = line.find_first_not_of(' ', name.size() + 1);
            return p == std::string::npos ? "" : line.substr(p);
        }
    }
    return "";
}

const char* PdfTextFolder() {
    return getenv("PVLTEST_PDF_TEXT");
}

PrintedPdf FindPdf(const std::string& strTitle, DWORD nTimeoutMs) {
    PrintedPdf pdf;
    // The Unix folder is reached through drive Z: of the Windows side.
    const std::string folder = std::string("Z:") + PdfTextFolder();
    const DWORD nStart = ::GetTickCount();
    do {
        WIN32_FIND_DATA fd;
        HANDLE hFind = ::FindFirstFile((folder + "/*.info").c_str(), &fd);
        if (hFind != INVALID_HANDLE_VALUE) {
            do {
                const std::string info = ReadFile(folder + "/" + fd.cFileName);
                // The first .info whose Title matches exactly is used; once bFound is set, no
                // later file is read.
                if (InfoField(info, "Title") != strTitle)
                    continue;
                pdf.bFound = true;
                pdf.nPages = atoi(InfoField(info, "Pages").c_str());
                pdf.strPageSize = InfoField(info, "Page size");
                std::string name = fd.cFileName;
                // Reads the .txt beside the .info, named by dropping the five characters of
                // ".info".
                const std::string text = ReadFile(folder + "/" + name.substr(0, name.size() - 5) + ".txt");
                size_t p = 0, q;
                // Pages end at form feeds, so "A\fB\f" gives two pages; any text after the last
                // form feed is not kept.
                while ((q = text.find('\f', p)) != std::string::npos) {
                    pdf.pages.push_back(text.substr(p, q - p));
                    p = q + 1;
                }
            } while (!pdf.bFound && ::FindNextFile(hFind, &fd));
            ::FindClose(hFind);
        }
        // Polls every 200 ms until the PDF is found or the timeout passes.
        if (!pdf.bFound)
            ::Sleep(200);
    } while (!pdf.bFound && ::GetTickCount() - nStart < nTimeoutMs);
    return pdf;
}

std::vector<int> LineNumbers(const std::string& text) {
    std::vector<int> numbers;
    for (size_t p = text.find("Line "); p != std::string::npos; p = text.find("Line ", p + 1))
        numbers.push_back(atoi(text.c_str() + p + 5));
    return numbers;
}

}  // namespace pvltest
