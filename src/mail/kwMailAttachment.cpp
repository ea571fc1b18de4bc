/*
 * Turns the PDF that printing wrote into a private attachment copy. take() checks the written
 * file, makes a fresh temporary folder, copies the PDF into it under a name built from the
 * document number, limits it to the owner and records its path. Past the existence check, every
 * outcome deletes the written PDF, but only when it lies inside the user data folder. The
 * destructor later removes the copy and then its folder.
 */
#include "mail/kwMailAttachment.h"

#include "kwPaths.h"
#include "kwutils.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

namespace {
bool isInside(const wxString& path, const wxString& folder) {
    wxFileName file(path);
    file.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
    wxFileName dir = wxFileName::DirName(folder);
    dir.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
    // Comparing directories with their trailing separator keeps a sibling such as /data/app2/ from
    // matching /data/app/. Subfolders count as inside.
    return file.GetPath(wxPATH_GET_SEPARATOR).StartsWith(dir.GetPath(wxPATH_GET_SEPARATOR));
}
} // namespace

kwMailAttachment::~kwMailAttachment() {
    if (!m_path.IsEmpty() && wxFileExists(m_path)) wxRemoveFile(m_path);
    // The file goes first, because removing a folder fails while it still holds anything.
    if (!m_folder.IsEmpty()) wxRmdir(m_folder);
}

void kwMailAttachment::removeWritten(const wxString& writtenPdf) const {
    if (!writtenPdf.IsEmpty() && wxFileExists(writtenPdf) &&
        isInside(writtenPdf, kwPaths::userDataDir()))
        wxRemoveFile(writtenPdf);
}

wxString kwMailAttachment::notMade(const wxString& cislo, const wxString& reason) {
    if (!reason.IsEmpty())
        return wxString::Format(
            wxS("Fakturu %s se nepodařilo uložit jako PDF: %s. E-mail nebyl odeslán."), cislo,
            reason);
    return wxString::Format(wxS("Fakturu %s se nepodařilo uložit jako PDF, e-mail nebyl odeslán."),
                            cislo);
}

wxString kwMailAttachment::take(const wxString& writtenPdf, const wxString& cislo) {
    const wxString failed = notMade(cislo);
    if (writtenPdf.IsEmpty() || !wxFileExists(writtenPdf)) return failed;
    // A zero or unknown size means printing produced nothing usable.
    if (wxFileName::GetSize(writtenPdf) == 0 || wxFileName::GetSize(writtenPdf) == wxInvalidSize) {
        removeWritten(writtenPdf);
        return failed;
    }

    const wxString pattern = wxFileName::GetTempDir() + wxFILE_SEP_PATH + "rodo-mail-XXXXXX";
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable copy that includes the
    // terminating NUL (hence + 1).
    std::vector<char> buffer(pattern.fn_str().data(),
                             pattern.fn_str().data() + pattern.fn_str().length() + 1);
    if (!mkdtemp(buffer.data())) {
        removeWritten(writtenPdf);
        return wxS("Pro přílohu e-mailu nelze vytvořit dočasnou složku, e-mail nebyl odeslán.");
    }
    // Set before the copy, so the destructor removes the folder even when copying fails.
    m_folder = wxString(buffer.data(), wxConvFile);
    const wxString target =
        m_folder + wxFILE_SEP_PATH + kwutils::normalizeFilename(cislo, wxS("pdf"));
    const bool copied = wxCopyFile(writtenPdf, target, false);
    // The written PDF is dropped whether or not the copy worked; only the private copy survives.
    removeWritten(writtenPdf);
    if (!copied) {
        if (wxFileExists(target)) wxRemoveFile(target);
        return wxS("Přílohu e-mailu nelze připravit, e-mail nebyl odeslán.");
    }
    chmod(target.fn_str(), S_IRUSR | S_IWUSR);
    m_path = target;
    return wxString();
}
