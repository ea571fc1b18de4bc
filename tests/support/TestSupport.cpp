#include "support/TestSupport.h"

#include "model/ModelEvents.h"

#include <wx/log.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/stdpaths.h>

namespace {

std::vector<wxString>& logLines() {
    static std::vector<wxString> lines;
    return lines;
}

// Keeps every record, debug level included, and shows nothing.
class CapturingLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { logLines().push_back(msg); }
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        DoLogTextAtLevel(level, msg);
    }
};

} // namespace

void installTestLog() {
    wxLog::SetLogLevel(wxLOG_Max);
    wxLog::SetVerbose(true);
    delete wxLog::SetActiveTarget(new CapturingLog);
}

void TestLog::clear() { logLines().clear(); }

const std::vector<wxString>& TestLog::messages() {
    wxLog::FlushActive();
    return logLines();
}

bool TestLog::contains(const wxString& text) {
    for (const wxString& line : messages())
        if (line.Contains(text)) return true;
    return false;
}

wxString TestLog::joined() {
    wxString all;
    for (const wxString& line : messages()) all << line << "\n";
    return all;
}

EventSink::EventSink() {
    Bind(MODEL_UPDATED, [this](wxCommandEvent& e) { m_updates.push_back(e.GetId()); });
    Bind(MODEL_MSG, [this](wxCommandEvent& e) { m_messages.push_back(e.GetString()); });
}

void EventSink::flush() {
    // Each call hands over one event; the rest wait for the next one.
    while (m_pendingEvents && !m_pendingEvents->IsEmpty()) ProcessPendingEvents();
}

std::vector<int> EventSink::updates() {
    flush();
    return m_updates;
}

std::vector<wxString> EventSink::messages() {
    flush();
    return m_messages;
}

void EventSink::clear() {
    flush();
    m_updates.clear();
    m_messages.clear();
}

wxString testDataDir() {
    wxString dir = wxStandardPaths::Get().GetUserDataDir();
    if (!wxDirExists(dir)) wxMkdir(dir, 0700);
    return dir;
}

wxString saveScreenshot(wxWindow* window, const wxString& name) {
    if (!window) return wxString();
    window->Raise();
    window->Update();
    for (int i = 0; i < 20; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const wxRect rect = window->GetScreenRect();
    if (rect.width <= 0 || rect.height <= 0) return wxString();
    wxBitmap bitmap(rect.width, rect.height);
    {
        wxScreenDC screen;
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    const wxString dir = wxString::FromUTF8(RODO_ARTEFACTS_DIR);
    if (!wxDirExists(dir) && !wxFileName::Mkdir(dir, 0755, wxPATH_MKDIR_FULL)) return wxString();
    const wxString path = dir + "/" + name + ".png";
    if (!bitmap.SaveFile(path, wxBITMAP_TYPE_PNG)) return wxString();
    return path;
}
