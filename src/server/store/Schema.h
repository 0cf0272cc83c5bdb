#pragma once

#include <filesystem>

namespace Velquor::Server {

class Database;

/// The tables of accounts and of all that belongs to one. Deleting an account deletes its rows in each.
namespace Schema {

void Define(Database& database);

/// Runs the folder's .sql files in the order of their names: all or none, and only once for a database.
void LoadInitialData(Database& database, const std::filesystem::path& folder);

}  // namespace Schema

}  // namespace Velquor::Server
