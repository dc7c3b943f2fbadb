// A school on the test server for the sync tests: a database with the
// schema, classes with their login roles (passwords in a ~/.pgpass file of
// the test's own, which PGPASSFILE names), children, and laptops: each a
// data folder with its history and a school.conf.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "TestServer.h"
#include "school/ClassAdmin.h"
#include "school/SchoolConfig.h"
#include "school/ServerSchema.h"

namespace quizorb::school::testing {

class TestSchool {
public:
    // A fresh database `name` with the schema; `folder` holds the laptops.
    TestSchool(const std::string& name, std::filesystem::path folder)
        : database_(FreshDatabase(name)), folder_(std::move(folder)), admin_(TestConnection(database_))
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        EXPECT_TRUE(admin_.Ok()) << admin_.Error();
        const SchemaOutcome outcome = InitServerSchema(admin_);
        EXPECT_TRUE(outcome.ok) << outcome.error;
        pgpass_ = folder_ / "pgpass";
        std::ofstream(pgpass_).close();
        ::chmod(pgpass_.c_str(), 0600);
        ::setenv("PGPASSFILE", pgpass_.c_str(), 1);
    }
    ~TestSchool() { ::unsetenv("PGPASSFILE"); }

    PgConnection& Admin() { return admin_; }
    const std::string& Database() const { return database_; }

    // Makes a class; its ~/.pgpass line goes into the test's file, with
    // `password` instead of the real one when given.
    std::string AddClassRole(const std::string& name, const std::string& password = {})
    {
        const NewClass made = AddClass(admin_, name);
        EXPECT_TRUE(made.error.empty()) << made.error;
        std::string line = made.pgpassLine;
        if (!password.empty()) line = line.substr(0, line.rfind(':') + 1) + password;
        std::ofstream(pgpass_, std::ios::app) << line << "\n";
        roles_[name] = made.role;
        passwords_[name] = made.pgpassLine.substr(made.pgpassLine.rfind(':') + 1);
        return made.role;
    }
    std::string AddChildTo(const std::string& className, const std::string& childName)
    {
        const NewChild made = AddChild(admin_, className, childName);
        EXPECT_TRUE(made.error.empty()) << made.error;
        return made.id;
    }
    // The class's password as add-class made it (for looking for it in files).
    std::string PasswordOf(const std::string& className) { return passwords_[className]; }
    std::string RoleOf(const std::string& className) { return roles_[className]; }
    // A connection string as the class's laptops use it.
    std::string ClassConnection(const std::string& className)
    {
        return TestConnection(database_, roles_[className]);
    }

    // A laptop of `className`: its folder, history file and school.conf.
    struct Laptop {
        std::filesystem::path folder;
        std::filesystem::path history;
        std::filesystem::path config;
        SchoolConfig school;
    };
    Laptop MakeLaptop(const std::string& laptop, const std::string& className)
    {
        Laptop made;
        made.folder = folder_ / laptop;
        std::filesystem::create_directories(made.folder / "config" / "quizorb");
        made.history = made.folder / "data" / "quizorb" / "history.sqlite3";
        made.config = made.folder / "config" / "quizorb" / "school.conf";
        std::ofstream(made.config) << "connection = " << ClassConnection(className)
                                   << "\nclass = " << className << "\n";
        std::ifstream text(made.config);
        const SchoolConfigResult read =
            ReadSchoolConfig(std::string(std::istreambuf_iterator<char>(text), {}), made.config);
        EXPECT_TRUE(read.config.has_value());
        if (read.config) made.school = *read.config;
        return made;
    }

private:
    std::string database_;
    std::filesystem::path folder_;
    PgConnection admin_;
    std::filesystem::path pgpass_;
    std::map<std::string, std::string> roles_;
    std::map<std::string, std::string> passwords_;
};

}  // namespace quizorb::school::testing
