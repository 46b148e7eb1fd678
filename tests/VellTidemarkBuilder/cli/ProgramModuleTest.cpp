// tidemark runs the calendar module it was built or installed with, whatever a registration says.
// Which module file a run loaded is what the dynamic loader itself records (LD_DEBUG=files).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "../builder/BuilderFakes.h"
#include "TidemarkProcess.h"

namespace vell::test {
namespace {

namespace fs = std::filesystem;

const fs::path kBuiltModule = fs::canonical(TIDEMARK_MODULE);
const std::string kSchedule = std::string(TIDEMARK_EXAMPLES) + "/sample-schedule.csv";

/// The calendar modules the dynamic loader loaded in the processes whose record is in logFolder.
std::set<fs::path> LoadedModules(const fs::path& logFolder) {
    std::set<fs::path> loaded;
    for (const fs::directory_entry& log : fs::directory_iterator(logFolder)) {
        std::ifstream in(log.path());
        for (std::string line; std::getline(in, line);) {
            // "  PID:\tfile=/path/VellWebObjects.so [0];  dynamically loaded by ..."
            const size_t at = line.find("file=");
            if (at == std::string::npos) continue;
            const fs::path file = line.substr(at + 5, line.find(" [", at) - at - 5);
            if (file.filename() == kBuiltModule.filename()) loaded.insert(fs::weakly_canonical(file));
        }
    }
    return loaded;
}

struct GenerateRun {
    ProcessResult process;
    std::set<fs::path> modules;  // the calendar modules it loaded
};

/// `program generate` of the sample schedule into scratch/site, in the environment given.
GenerateRun Generate(const fs::path& program, const fs::path& scratch, Environment environment) {
    fs::create_directories(scratch / "loader");
    environment["LD_DEBUG"] = "files";
    environment["LD_DEBUG_OUTPUT"] = (scratch / "loader" / "log").string();  // the loader adds .PID
    GenerateRun run;
    run.process =
        RunProgram(program, {"generate", kSchedule, "--output", (scratch / "site").string(), "--quiet"}, environment);
    run.modules = LoadedModules(scratch / "loader");
    return run;
}

/// Registers the module in the store under data (as XDG_DATA_HOME or as an XDG_DATA_DIRS entry).
void Register(const fs::path& module, const fs::path& data) {
    const ProcessResult registered = RunProgram(TIDEMARK_REGSVR, {module.string()}, {{"XDG_DATA_HOME", data.string()}});
    ASSERT_EQ(registered.exitCode, 0) << registered.err;
}

TEST(ProgramModule, ARegistrationOfAnotherModuleDoesNotChangeTheModuleTheBuildsProgramRuns) {
    for (const char* storeVariable : {"XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
        SCOPED_TRACE(storeVariable);
        ScratchDir scratch;
        const fs::path other = scratch.Path() / "other" / kBuiltModule.filename();
        fs::create_directories(other.parent_path());
        fs::copy_file(kBuiltModule, other);
        Register(other, scratch.Path() / "store");

        const GenerateRun run = Generate(TIDEMARK_EXE, scratch.Path(), {{storeVariable, scratch / "store"}});
        ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
        EXPECT_TRUE(fs::exists(scratch.Path() / "site" / "default.htm"));
        EXPECT_EQ(run.modules, std::set<fs::path>{kBuiltModule});
    }
}

// A copy of the program in a folder of its own; the build's module is registered for the user.
TEST(ProgramModule, ACopiedProgramRunsTheModuleOfItsOwnLayout) {
    const fs::path installedPlace = fs::path("bin") / TIDEMARK_INSTALLED_MODULE_FOLDER / kBuiltModule.filename();
    const struct {
        const char* what;
        fs::path ownModule;  // relative to the copy's prefix; empty: none
        bool isModule;
    } cases[] = {
        {"installed: in the private library folder", installedPlace.lexically_normal(), true},
        {"no module of its own: the registered one", {}, false},
        {"a module of its own that cannot be loaded", fs::path("bin") / kBuiltModule.filename(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir scratch;
        const fs::path program = scratch.Path() / "prefix" / "bin" / "tidemark";
        fs::create_directories(program.parent_path());
        fs::copy_file(TIDEMARK_EXE, program);
        const fs::path own = c.ownModule.empty() ? fs::path() : scratch.Path() / "prefix" / c.ownModule;
        if (!own.empty()) {
            fs::create_directories(own.parent_path());
            if (c.isModule)
                fs::copy_file(kBuiltModule, own);
            else
                std::ofstream(own) << "not a shared object\n";
        }
        Register(kBuiltModule, scratch.Path() / "store");

        const GenerateRun run = Generate(program, scratch.Path(), {{"XDG_DATA_HOME", scratch / "store"}});
        if (own.empty() || c.isModule) {
            ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
            EXPECT_EQ(run.modules, std::set<fs::path>{own.empty() ? kBuiltModule : fs::canonical(own)});
        } else {
            EXPECT_NE(run.process.exitCode, 0);
            EXPECT_NE(run.process.err.find(own.string()), std::string::npos) << run.process.err;
            EXPECT_EQ(run.modules.count(kBuiltModule), 0u) << "fell back to the registered module";
        }
    }
}

}  // namespace
}  // namespace vell::test
