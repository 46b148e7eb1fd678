// DateConvert: between the system's DATE and Qt's calendar date.
#pragma once

#include <QDate>

#include "VellWebObjects/dates/Date.h"

namespace vell::windows {

/// The calendar day of a DATE (its time of day dropped).
QDate ToQDate(DATE date);
/// The DATE of a calendar day at midnight; an invalid QDate gives the zero date.
DATE FromQDate(QDate date);

}  // namespace vell::windows
