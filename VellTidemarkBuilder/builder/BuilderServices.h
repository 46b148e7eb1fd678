// BuilderServices: what the publishing run and the preview need from their surroundings, and the
// programs' ways of filling it.
#pragma once

#include <functional>

#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellWebObjects/schedule/MessageBoxService.h"

namespace vell {

inline constexpr const char* kApplicationTitle = "Tidemark - HTML Calendar Builder";

/// What a builder needs from its surroundings. Tests fill it with fakes.
struct BuilderServices {
    CalendarFactory createCalendar;         // a fresh calendar object per call
    MessageBoxService* messages = nullptr;  // the builder's own messages (application title as caption)
    std::function<void()> processEvents;    // let pending window events be processed; may be empty
};

/// Calendar objects created by class identity through the component layer, messages and
/// event processing through the platform's services.
BuilderServices ComponentBuilderServices();
/// Calendar objects of the core library directly (no component layer); messages through the
/// platform's message-box service.
BuilderServices CoreBuilderServices();
/// The services of the programs: one of the two above, chosen once when the project is configured
/// (TIDEMARK_CALENDAR_SERVICES).
BuilderServices DefaultBuilderServices();

}  // namespace vell
