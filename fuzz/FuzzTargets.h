// The fuzzed operations, one function per target. The libFuzzer programs call them, and so does
// the regression test that replays every input the fuzzers have found and the seeds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tidemark::fuzz {

/// A broken promise of the code under test: reports it and aborts, so the fuzzer keeps the input.
void Check(bool holds, const char* what);

/// The schedule reader over bytes in memory, whole and cut into small pieces (the same result).
void ScheduleReader(const uint8_t* data, size_t size);

/// Date formatting with a fuzzed pattern and serial, day arithmetic, and parsing of fuzzed text.
void Dates(const uint8_t* data, size_t size);

/// Day pages of a calendar object with fuzzed settings over a fuzzed schedule.
void DaywheelPages(const uint8_t* data, size_t size);

/// The sheet readers over a fuzzed workbook package, with small limits.
void SheetPackage(const uint8_t* data, size_t size);

/// The contained .xls reader over a fuzzed legacy workbook.
void XlsWorkbook(const uint8_t* data, size_t size);

}  // namespace tidemark::fuzz
