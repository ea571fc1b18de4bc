#include "print/PrintTestSupport.h"

#include <wx/filename.h>

#include <cstdio>

std::string runTool(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

namespace {
std::string quoted(const wxString& path) { return "'" + path.utf8_string() + "'"; }
} // namespace

wxString pdfText(const wxString& path, int page) {
    std::string command = "pdftotext -enc UTF-8 ";
    if (page > 0) command += "-f " + std::to_string(page) + " -l " + std::to_string(page) + " ";
    return pdfForm(wxString::FromUTF8(runTool(command + quoted(path) + " - 2>/dev/null")));
}

wxString pdfForm(const wxString& text) {
    wxString plain = text;
    plain.Replace(wxString(wxUniChar(0x00A0)), " ");
    return plain;
}

std::vector<PdfWord> pdfWords(const wxString& path, int page) {
    std::string command = "pdftotext -enc UTF-8 -bbox ";
    if (page > 0) command += "-f " + std::to_string(page) + " -l " + std::to_string(page) + " ";
    const wxString html = wxString::FromUTF8(runTool(command + quoted(path) + " - 2>/dev/null"));
    std::vector<PdfWord> words;
    for (size_t at = html.find("<word "); at != wxString::npos; at = html.find("<word ", at + 1)) {
        const size_t close = html.find('>', at);
        const size_t end = html.find("</word>", close);
        if (close == wxString::npos || end == wxString::npos) break;
        const wxString tag = html.Mid(at, close - at);
        auto attribute = [&tag](const wxString& name) {
            const int i = tag.Find(" " + name + "=\"");
            double value = 0;
            if (i != wxNOT_FOUND) tag.Mid(i + name.length() + 3).BeforeFirst('"').ToCDouble(&value);
            return value;
        };
        words.push_back({html.Mid(close + 1, end - close - 1), attribute("xMin"),
                         attribute("yMin"), attribute("xMax"), attribute("yMax")});
    }
    return words;
}

wxString pdfInfo(const wxString& path) {
    return wxString::FromUTF8(runTool("pdfinfo -enc UTF-8 " + quoted(path) + " 2>/dev/null"));
}

wxString pdfInfoField(const wxString& path, const wxString& field) {
    for (wxString line : wxSplit(pdfInfo(path), '\n')) {
        if (line.StartsWith(field + ":")) return line.Mid(field.length() + 1).Trim().Trim(false);
    }
    return wxString();
}

int pdfPages(const wxString& path) {
    const wxString pages = pdfInfoField(path, "Pages");
    return pages.IsEmpty() ? -1 : wxAtoi(pages);
}

wxString printTestDir() {
    static int counter = 0;
    const wxString dir =
        wxFileName::GetTempDir() +
        wxString::Format("/rodo-print-%d-%d", static_cast<int>(getpid()), ++counter);
    wxFileName::Mkdir(dir, 0700, wxPATH_MKDIR_FULL);
    return dir;
}
