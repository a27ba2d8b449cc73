// Build step: turns storage/schema.sql into the empty template database shipped inside the app.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Returns 2 for wrong arguments, 1 when a file or the SQL fails and 0 on success, so the build can
// stop on a failure.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_template schema.sql out.db\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "make_template: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();
    // Starts from no file at all; otherwise the schema would run against the tables of an earlier
    // build.
    std::remove(argv[2]);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "make_template: cannot create %s\n", argv[2]);
        return 1;
    }
    char *err = nullptr;
    // Runs the statements in order and stops at the first error, whose text SQLite allocates and
    // sqlite3_free() releases.
    const int rc = sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::fprintf(stderr, "make_template: %s\n", err ? err : "schema failed");
        sqlite3_free(err);
        sqlite3_close(db);
        return 1;
    }
    sqlite3_close(db);
    return 0;
}
