"""vellauto: Tidemark's automation objects from Python, bound late, by name.

    import vellauto
    calendar = vellauto.Dispatch("VellWebObjects.VellDaywheel")
    calendar.SpreadsheetFileName = "schedule.csv"
    page = calendar.GetHTML(datetime.date(1999, 3, 15))
    for item in calendar.ScheduleCollection:
        print(item.DateStart, item.Description)

Objects are created through the component layer's registration (the user's, then the system-wide
one a package installs) by programmatic identifier or class identity, or from a module file the
caller names: vellauto.Dispatch("{D710DCF2-D7DC-11D2-A573-32982E000000}", module="/path/VellWebObjects.so")."""

import ctypes

from . import _abi
from ._dispatch import Dispatch, Enumerator, live_objects
from ._errors import AutomationAttributeError, AutomationError, AutomationOverflowError, AutomationTypeError
from ._variant import date_to_datetime, datetime_to_date

__all__ = [
    "AutomationAttributeError",
    "AutomationError",
    "AutomationOverflowError",
    "AutomationTypeError",
    "Dispatch",
    "Enumerator",
    "date_to_datetime",
    "datetime_to_date",
    "free_unused_libraries",
    "live_objects",
]


def free_unused_libraries():
    """Unloads every module whose DllCanUnloadNow answers yes; returns how many stay loaded."""
    return _abi.platform.VellFreeUnusedLibraries()
