/*
 * Stores preferences in an SQLite table of keys and values, and turns SQLite's result codes into
 * `SaveFileError` through `Check`. Opening takes the lock, creates the table in a blank file, and
 * verifies the content before the file may be altered. If the disk refuses writing, the
 * constructor falls back on reading, and `Write` tries to open for writing again. `Statement`
 * wraps one prepared query, and `Write` runs its statements inside a single transaction.
 * `SetAside` works on the files alone and expects the database to be closed.
 */
#include "engine/prefs/save_file.h"

#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>

namespace nightjar {
namespace {

using Cause = SaveFileError::Cause;

// Passes the successful codes through, so that `NextRow` can tell a row from the end. The cause
// decides what `Preferences` does: stop the start, begin a new file, or try later.
int Check(int result)
{
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return result;
    case SQLITE_BUSY:
        throw SaveFileError(Cause::InUse, sqlite3_errstr(result));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // our statements are fixed, so this is a table that is not ours
        throw SaveFileError(Cause::Damaged, sqlite3_errstr(result));
    default:
        throw SaveFileError(Cause::Unavailable, sqlite3_errstr(result));
    }
}

void Execute(sqlite3* database, const char* sql)
{
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    // When preparing fails, the constructor throws and the destructor does not run; SQLite leaves
    // the handle null then, so nothing leaks.
    Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr)); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() { return Check(sqlite3_step(handle)) == SQLITE_ROW; }

    template <class... Values>
    void Run(const Values&... values)
    {
        int place = 0;
        (Bind(++place, values), ...);
        NextRow();
        // A statement must be reset before it can be bound again for the next key. If the step
        // throws, the destructor finalizes it instead.
        sqlite3_reset(handle);
    }

    std::string Text(int column)
    {
        // Read with its length, so zero bytes inside a text survive. An empty value gives a null
        // pointer and length 0, which makes an empty string. The copy is needed because the next
        // step invalidates the bytes.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return {bytes, bytes + sqlite3_column_bytes(handle, column)};
    }

    PreferenceValue Value(int column)
    {
        switch (sqlite3_column_type(handle, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(handle, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(handle, column));
        case SQLITE_NULL:  // what the database makes of a NaN
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return Text(column);
        }
    }

private:
    void Bind(int place, int value) { Check(sqlite3_bind_int(handle, place, value)); }
    void Bind(int place, float value) { Check(sqlite3_bind_double(handle, place, value)); }

    void Bind(int place, const std::string& value)
    {
        // SQLITE_STATIC makes no copy, so the string must outlive the step; `Run` holds it by
        // reference for that long.
        Check(sqlite3_bind_text64(handle, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    sqlite3_stmt* handle = nullptr;
};

void Verify(sqlite3* database)
{
    Statement check(database, "PRAGMA integrity_check(1)");
    // A sound database answers with the single row "ok"; the argument 1 stops the check at the
    // first problem.
    if (!check.NextRow() || check.Text(0) != "ok") {
        throw SaveFileError(Cause::Damaged, "it fails its integrity check");
    }
}

bool IsBlank(sqlite3* database)
{
    return !Statement(database, "SELECT 1 FROM sqlite_schema").NextRow();
}

}  // namespace

SaveFile::Database SaveFile::OpenToWrite(const std::filesystem::path& path)
{
    std::error_code ignored;  // opening reports it
    std::filesystem::create_directories(path.parent_path(), ignored);

    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, because SQLite can hand out a handle that needs closing
    // even when opening fails.
    Database database(opened, &sqlite3_close);
    Check(result);
    // SQLite quietly opens a write-protected file for reading, so success alone does not prove
    // that it can be written.
    if (sqlite3_db_readonly(opened, "main") == 1) {
        throw SaveFileError(Cause::Unavailable, "the disk lets it be read but not written");
    }

    // Closing folds the journal into the file, which must not happen to one that proves damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // In exclusive mode the lock outlasts the transaction that took it. The empty transaction
    // takes it at once, so a second copy of the game fails here as `InUse` and not at its first
    // write.
    Execute(opened, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL; BEGIN EXCLUSIVE; COMMIT");
    if (IsBlank(opened)) {
        // The journal mode is stored in the file, so it is set just once. `value` has no declared
        // type, which lets integers, floats and texts keep their own.
        Execute(opened, "PRAGMA journal_mode = WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }
    Verify(opened);
    // Fetches no rows, but fails as `Damaged` when the table or one of its columns is missing.
    Execute(opened, "SELECT key, value FROM prefs LIMIT 0");
    // The file has passed its checks, so closing may fold the journal in again.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return database;
}

SaveFile::Database SaveFile::OpenToRead(const std::filesystem::path& path)
{
    // A journal that a kill has left behind holds the latest frames, and is read with the file. With none, the file
    // holds everything, and is read as it stands: the database could not make the journal's index on such a disk.
    const bool hasJournal = std::filesystem::exists(path.string() + "-wal");
    const std::string name = hasJournal ? path.string() : "file:" + path.string() + "?immutable=1";
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Database database(opened, &sqlite3_close);
    Check(result);
    Verify(opened);
    Execute(opened, "SELECT key, value FROM prefs LIMIT 0");
    return database;
}

SaveFile::SaveFile(const std::filesystem::path& path) : path(path), database(nullptr, &sqlite3_close)
{
    try {
        database = OpenToWrite(path);
        writable = true;
    } catch (const SaveFileError& error) {
        // A locked or damaged file is reported as it is, and a missing one leaves nothing to read.
        if (error.cause != Cause::Unavailable || !std::filesystem::exists(path)) {
            throw;
        }
        try {
            database = OpenToRead(path);
        } catch (const SaveFileError&) {
            // Reports why writing failed, not why reading did. The cause stays `Unavailable`, so
            // the caller does not try to move the file.
            throw error;
        }
    }
}

PreferenceMap SaveFile::ReadAll()
{
    PreferenceMap values;
    Statement rows(database.get(), "SELECT key, value FROM prefs");
    while (rows.NextRow()) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

void SaveFile::Write(const std::set<std::string>& keys, const PreferenceMap& values)
{
    if (!writable) {
        // Assigned only on success; if opening throws, the reading connection stays in place.
        database = OpenToWrite(path);
        writable = true;
    }
    try {
        Execute(database.get(), "BEGIN");
        Statement store(database.get(), "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Statement erase(database.get(), "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            // The map decides what a changed key means: present is stored, absent is deleted.
            if (const auto found = values.find(key); found != values.end()) {
                std::visit([&](const auto& value) { store.Run(key, value); }, found->second);
            } else {
                erase.Run(key);
            }
        }
        Execute(database.get(), "COMMIT");
    } catch (const SaveFileError&) {
        // Both statements are already finalized here. The result is ignored, since a failed BEGIN
        // leaves nothing to roll back and the first error is the one to report.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::filesystem::path SaveFile::SetAside(const std::filesystem::path& path)
{
    try {
        std::string aside;
        // The empty name lets the loop start. If "save.db.damaged-1" exists, the second round
        // settles on "save.db.damaged-2".
        for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
            aside = fmt::format("{}.damaged-{}", path.string(), number);
        }
        // The file itself goes last: if a move fails part way, no new database can start beside an
        // old journal. The suffixes are kept so that the moved files still belong together.
        for (const char* suffix : {"-wal", "-journal", ""}) {
            if (std::filesystem::exists(path.string() + suffix)) {
                std::filesystem::rename(path.string() + suffix, aside + suffix);
            }
        }
        return aside;
    } catch (const std::filesystem::filesystem_error& error) {
        throw SaveFileError(Cause::Unavailable, "it is damaged and cannot be moved: " + error.code().message());
    }
}

}  // namespace nightjar
