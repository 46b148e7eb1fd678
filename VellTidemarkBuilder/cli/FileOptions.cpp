/*
 * Builds a CLI11 validator that refuses a path with a message naming the file, or returns an empty
 * string to accept it.
 */
#include "VellTidemarkBuilder/cli/FileOptions.h"

#include <filesystem>

#include "files/LinkRule.h"
#include "files/RegularFile.h"

namespace vell::cli {

CLI::Validator ReadableFile(uint64_t limit, const std::string& kind, bool missingAllowed) {
    return CLI::Validator(
        [=](std::string& path) -> std::string {
            std::error_code ignored;
            // symlink_status does not follow the link, so a dangling link still counts as present
            // and goes on to the link check.
            if (missingAllowed && !std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return {};
            if (const std::optional<std::string> problem = FollowLinks(path).problem)
                return kind + " " + path + " " + *problem;
            // The schedule is only looked at here: the run itself opens it, once, by the same rules.
            if (limit == 0) return IsRegularFileByName(path) ? std::string() : kind + " " + path + " is not a regular file";
            // With a nonzero limit the file is read to prove it fits; any other library error is
            // reported as not a regular file.
            try {
                ReadRegularFile(path, limit, kind);
                return {};
            } catch (const FileTooLargeError& error) {
                return error.Description();
            } catch (const AutomationError&) {
                return kind + " " + path + " is not a regular file";
            }
        },
        "");
}

}  // namespace vell::cli
