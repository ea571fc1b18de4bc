#include "model/kwSqliteJournals.h"

#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kwSqliteJournals {

const char* const SUFFIXES[2] = {"-journal", "-wal"};

namespace {

// The file formats' own numbers (sqlite.org/fileformat2.html).
const size_t DATABASE_HEADER = 100;
const size_t APPLICATION_ID_AT = 68;
const size_t WAL_HEADER = 32;
const size_t JOURNAL_HEADER = 28;
const uint32_t WAL_MAGIC_LE = 0x377f0682;
const uint32_t WAL_MAGIC_BE = 0x377f0683;
const uint32_t WAL_VERSION = 3007000;
const unsigned char JOURNAL_MAGIC[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
const uint32_t MIN_SECTOR = 32;
const uint32_t MAX_SECTOR = 65536;

// Up to `length` bytes from the start of the file; fewer for a shorter or missing one.
std::string readStart(const wxString& path, size_t length) {
    std::string bytes(length, '\0');
    FILE* file = fopen(path.fn_str(), "rb");
    if (!file) return std::string();
    bytes.resize(fread(&bytes[0], 1, length, file));
    fclose(file);
    return bytes;
}

long long fileSize(const wxString& path) {
    struct stat info;
    return stat(path.fn_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

uint32_t bigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The page size a database header states; 0 for a file that is no database or is empty.
uint32_t pageSize(const std::string& header) {
    if (header.size() < DATABASE_HEADER || memcmp(header.data(), "SQLite format 3", 16) != 0)
        return 0;
    const uint32_t size =
        (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    return size == 1 ? 65536 : size;
}

bool isPowerOfTwo(uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

bool foreignWal(const std::string& database, const wxString& wal) {
    // SQLite reads no frame from a log that holds no more than its header.
    if (fileSize(wal) <= static_cast<long long>(WAL_HEADER)) return false;
    const std::string header = readStart(wal, WAL_HEADER);
    if (header.size() < WAL_HEADER) return true;
    const uint32_t magic = bigEndian32(header, 0);
    if ((magic != WAL_MAGIC_LE && magic != WAL_MAGIC_BE) || bigEndian32(header, 4) != WAL_VERSION)
        return true;
    // Bytes 18 and 19 of the header are 2 only in write-ahead mode: a database in rollback
    // mode had its log checkpointed and removed when it left that mode.
    const uint32_t page = pageSize(database);
    return page == 0 || database[18] != 2 || database[19] != 2 || bigEndian32(header, 8) != page;
}

bool foreignJournal(const std::string& database, const wxString& journal) {
    const std::string header = readStart(journal, JOURNAL_HEADER);
    // SQLite rolls back only a journal whose first byte is not zero; it zeroes the header of
    // one it is done with but keeps.
    if (header.empty() || header[0] == '\0') return false;
    if (header.size() < JOURNAL_HEADER || memcmp(header.data(), JOURNAL_MAGIC, 8) != 0) return true;
    const uint32_t sector = bigEndian32(header, 20);
    const uint32_t page = pageSize(database);
    return page == 0 || bigEndian32(header, 24) != page || sector < MIN_SECTOR ||
           sector > MAX_SECTOR || !isPowerOfTwo(sector);
}

} // namespace

wxString journalBase(const wxString& database) {
    char buffer[PATH_MAX];
    if (!realpath(database.fn_str(), buffer)) return database;
    return wxString(buffer, wxConvFile);
}

bool isForeign(const wxString& database, const char* suffix) {
    const wxString base = journalBase(database);
    const wxString journal = base + suffix;
    struct stat info;
    if (lstat(journal.fn_str(), &info) != 0) return false;
    const std::string header = readStart(base, DATABASE_HEADER);
    return strcmp(suffix, "-wal") == 0 ? foreignWal(header, journal)
                                       : foreignJournal(header, journal);
}

bool hasForeignJournal(const wxString& database) {
    for (const char* suffix : SUFFIXES)
        if (isForeign(database, suffix)) return true;
    return false;
}

uint32_t applicationId(const wxString& database) {
    const std::string header = readStart(database, DATABASE_HEADER);
    return pageSize(header) == 0 ? 0 : bigEndian32(header, APPLICATION_ID_AT);
}

wxString fileAloneUri(const wxString& database) {
    wxString path = database;
    // The characters a URI gives a meaning of its own.
    path.Replace("%", "%25");
    path.Replace("?", "%3f");
    path.Replace("#", "%23");
    return "file:" + path + "?immutable=1";
}

} // namespace kwSqliteJournals
