// Sizes in the archive's directory can lie, so the bound is kept on the bytes actually inflated.
#include "VellWebObjects/schedule/sheets/ZipArchive.h"

#include <zip.h>

#include "VellWebObjects/schedule/sheets/SheetErrors.h"
#include "files/RegularFile.h"

namespace vell {

namespace {

// The deleter for an opened part, so that Stream closes it on every exit, whether it returns or
// throws.
struct FileCloser {
    void operator()(zip_file_t* file) const noexcept { zip_fclose(file); }
};

AutomationError DamagedArchive(const std::string& why) {
    return sheeterr::InvalidFormat("damaged archive (" + why + ")");
}

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string ErrorText(zip_error_t* error) { return zip_error_strerror(error); }

// The three password and encryption codes give one message about an encrypted workbook. Any other
// code is reported as damage, with the part's name and libzip's text.
AutomationError PartFailure(const std::string& name, zip_error_t* error) {
    if (zip_error_code_zip(error) == ZIP_ER_NOPASSWD || zip_error_code_zip(error) == ZIP_ER_WRONGPASSWD ||
        zip_error_code_zip(error) == ZIP_ER_ENCRNOTSUPP)
        return sheeterr::InvalidFormat("the workbook is encrypted");
    return DamagedArchive(name + ": " + ErrorText(error));
}

}  // namespace

// zip_discard closes the archive without writing any change back.
void ZipArchive::Closer::operator()(zip* archive) const noexcept { zip_discard(archive); }

// Opened as every input is, so that the package read is the file the rules allowed, whatever its
// name comes to mean; the archive owns the descriptor from then on.
ZipArchive ZipArchive::OpenFile(const std::string& path) {
    FileHandle file = OpenRegularFile(path);
    int code = 0;
    // ZIP_CHECKCONS asks libzip for extra consistency checks of the archive's directory.
    zip_t* archive = zip_fdopen(file.Get(), ZIP_CHECKCONS, &code);
    if (!archive) throw DamagedArchive(ErrorText(code));
    // The descriptor is released only once zip_fdopen has succeeded, because from then on the
    // archive closes it.
    file.Release();
    return ZipArchive(archive);
}

ZipArchive ZipArchive::OpenBytes(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The buffer is neither copied nor freed by libzip (freep is 0). This is why the bytes must
    // outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        // After a failed open, the source still belongs to the caller and is freed here. After a
        // successful open, the archive owns it.
        if (source) zip_source_free(source);
        const std::string text = ErrorText(&error);
        zip_error_fini(&error);
        throw DamagedArchive(text);
    }
    zip_error_fini(&error);
    return ZipArchive(archive);
}

bool ZipArchive::Has(const std::string& name) const {
    // A negative index from zip_name_locate means the name is not in the archive.
    return zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_ENC_GUESS) >= 0;
}

void ZipArchive::Stream(const std::string& name, uint64_t limit,
                        const std::function<bool(std::string_view)>& sink) const {
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen(archive_.get(), name.c_str(), ZIP_FL_ENC_GUESS));
    if (!file) throw PartFailure(name, zip_get_error(archive_.get()));
    // Parts are read 64 KiB at a time into this stack buffer, so memory stays bounded whatever the
    // part's size.
    char piece[64 * 1024];
    uint64_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), piece, sizeof piece);
        if (got < 0) throw PartFailure(name, zip_file_get_error(file.get()));
        if (got == 0) return;
        // The total counts the bytes zip_fread actually returned, not the size the directory
        // states. For example, with a limit of 100000, the second full piece brings the total to
        // 131072, and Stream throws before the sink sees that piece.
        total += static_cast<uint64_t>(got);
        if (total > limit) throw sheeterr::InvalidFormat(name + " inflates past " + std::to_string(limit) + " bytes");
        // A sink that returns false ends the read without error. The rest of the part is never
        // inflated.
        if (!sink(std::string_view(piece, static_cast<size_t>(got)))) return;
    }
}

std::string ZipArchive::Read(const std::string& name, uint64_t limit) const {
    std::string bytes;
    Stream(name, limit, [&](std::string_view piece) {
        // Read keeps every piece, so the string it returns holds at most limit bytes.
        bytes.append(piece);
        return true;
    });
    return bytes;
}

}  // namespace vell
