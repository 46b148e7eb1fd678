// The host's message box and event pump as builder services, shared by both calendar adapters.
#pragma once

#include <utility>

#include "VellTidemarkBuilder/builder/BuilderServices.h"
#include "VellWebObjects/automation/HostMessageBox.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "platform/HostServices.h"

namespace vell {

/// Services that create calendars with createCalendar and reach the user through the host.
inline BuilderServices HostBuilderServices(CalendarFactory createCalendar) {
    BuilderServices services;
    services.createCalendar = std::move(createCalendar);
    services.messages = &automation::HostMessageBox();
    services.processEvents = [] { platform::ProcessPendingEvents(); };
    return services;
}

}  // namespace vell
