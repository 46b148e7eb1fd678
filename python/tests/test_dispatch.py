import csv
import ctypes
import datetime as dt
import gc
import os
import re
import shutil

import pytest

import vellauto
from conftest import MODULE

CLASS_ID = "{D710DCF2-D7DC-11D2-A573-32982E000000}"


# Each row: a property, the value put, the value read back (the calendar converts as its type says).
PROPERTIES = [
    ("HTMLPrefix", "harbour-", "harbour-"),
    ("PreCalHTML", "<p>Ünïcødé, \"quotes\" & <b>tags</b></p>\r\n", "<p>Ünïcødé, \"quotes\" & <b>tags</b></p>\r\n"),
    ("PostCalHTML", "", ""),
    ("CalColor", "#112233", "#112233"),
    ("SiteTitle", "Hafen", "Hafen"),
    ("Locale", "de-DE", "de-DE"),
    ("AddBreaksAfter", False, False),
    ("AddBreaksBefore", True, True),
    ("GenerateAllDays", True, True),
    ("HeaderLine", True, True),
    ("DateOrder", 1, 1),
    ("FieldSeparator", 2, 2),
    ("PageFormat", 1, 1),
    ("FirstDayOfWeek", 3.0, 3),  # a float where a long goes
    ("GenerationStartDate", dt.datetime(1999, 3, 15, 9, 30), dt.datetime(1999, 3, 15, 9, 30)),
    ("GenerationEndDate", dt.date(1999, 4, 1), dt.datetime(1999, 4, 1)),
    ("GenerationEndDate", 36234.75, dt.datetime(1999, 3, 15, 18, 0)),  # a float is a DATE's days
    ("GenerationStartDate", dt.datetime(1899, 12, 29, 6, 0), dt.datetime(1899, 12, 29, 6, 0)),  # DATE -1.25
    ("GenerationType", 3, dt.datetime(1900, 1, 2)),  # typed DATE since the first release
]


@pytest.mark.parametrize("name,value,expected", PROPERTIES, ids=[f"{row[0]}={row[1]!r}" for row in PROPERTIES])
def test_properties_round_trip_by_name(calendar, name, value, expected):
    setattr(calendar, name, value)
    got = getattr(calendar, name)
    assert got == expected and type(got) is type(expected)
    assert getattr(calendar, name.lower()) == expected  # names match without regard to case


def test_created_by_class_identity_too():
    calendar = vellauto.Dispatch(CLASS_ID)
    assert calendar.HTMLPrefix == ""
    assert vellauto.Dispatch(CLASS_ID.strip("{}").lower()).AddBreaksAfter is True


def test_methods_take_and_give_dates(calendar, sample_schedule):
    calendar.SpreadsheetFileName = str(sample_schedule)
    first, last = calendar.GetFirstDateOnSpreadsheet, calendar.GetLastDateOnSpreadsheet
    assert (first, last) == (dt.datetime(2024, 4, 2), dt.datetime(2024, 4, 30))
    assert calendar.IsThereRefPage(dt.date(2024, 4, 4)) is True
    assert calendar.IsThereRefPage(dt.datetime(2024, 4, 5)) is False
    page = calendar.GetHTML(first)
    assert "Harbour office opens for the season" in page and "Slipway inspection" not in page

    items = calendar.ScheduleCollection
    added = items.Add(dt.datetime(2024, 5, 1, 9, 0), dt.datetime(2024, 5, 1, 10, 15), "Added from Python")
    assert (added.DateStart, added.DateEnd) == (dt.datetime(2024, 5, 1, 9, 0), dt.datetime(2024, 5, 1, 10, 15))
    assert added.IsDateOn(dt.date(2024, 5, 1)) is True and added.IsDateOn(dt.date(2024, 5, 2)) is False
    assert items[items.Count] == added  # the default member, and one object per item


def test_iterates_the_schedule_collection(calendar, sample_schedule):
    calendar.SpreadsheetFileName = str(sample_schedule)
    with open(sample_schedule, newline="", encoding="utf-8") as f:
        expected = [row[3] for row in csv.reader(f)]
    items = calendar.ScheduleCollection
    assert [item.Description for item in items] == expected
    assert items.Count == len(expected)
    walk = iter(items)
    assert next(walk).DateStart == dt.datetime(2024, 4, 2, 9, 0)


def test_failures_carry_number_and_description(calendar):
    calendar.PageFormat = 1  # html5 refuses colours that are not CSS colours when it uses them
    calendar.CalColor = "sea green-ish"
    with pytest.raises(vellauto.AutomationError) as failure:
        calendar.StyleSheetText
    assert failure.value.number == 5
    assert "CalColor" in failure.value.description
    assert failure.value.source == "VellWebObjects"

    with pytest.raises(vellauto.AutomationError) as failure:
        calendar.ScheduleCollection.Item(42)
    assert (failure.value.number, failure.value.description) == (9, "Subscript out of range")


def test_a_load_that_fails_raises_nothing_and_says_why_in_load_problems(calendar, tmp_path):
    schedule = tmp_path / "unsorted.csv"
    schedule.write_text("3/20/99,09:00,10:00,Later\n3/10/99,09:00,10:00,Earlier\n", encoding="utf-8")
    assert calendar.LoadProblems.Count == 0
    calendar.SpreadsheetFileName = str(schedule)  # the assignment succeeds, as it always has
    problems = list(calendar.LoadProblems)
    assert [(p.Kind, p.Place, p.Record) for p in problems] == [("order", "2", "3/10/99,09:00,10:00,Earlier")]
    assert problems[0].Text == "Input CSV file is not correctly sorted.  Please sort data by first column."
    assert calendar.LoadProblems[1].Place == "2"


def test_settings_refused_where_they_are_stored(calendar):
    with pytest.raises(vellauto.AutomationError) as failure:
        calendar.SiteUrl = "javascript:alert(document.domain)//"
    assert failure.value.number == 5 and "not a web address" in failure.value.description
    with pytest.raises(vellauto.AutomationError) as failure:
        calendar.TimeZone = "Mars/Olympus"
    assert (failure.value.number, failure.value.description) == (5, "Unknown time zone: Mars/Olympus")
    assert (calendar.SiteUrl, calendar.TimeZone) == ("", "")


def test_unknown_name_is_an_attribute_error_naming_it(calendar):
    with pytest.raises(AttributeError, match="NoSuchMember") as failure:
        calendar.NoSuchMember
    assert failure.value.name == "NoSuchMember"
    with pytest.raises(AttributeError, match="AlsoMissing"):
        calendar.AlsoMissing = 1
    assert not hasattr(calendar, "Nothing")


@pytest.mark.parametrize("name,value", [
    ("GenerationStartDate", "not a date"),  # refused by the object: type mismatch
    ("AddBreaksAfter", vellauto.Dispatch.__new__),  # no variant type at all
    ("HTMLPrefix", ["a", "list"]),
])
def test_wrong_type_is_a_type_error(calendar, name, value):
    with pytest.raises(TypeError):
        setattr(calendar, name, value)


def test_wrong_argument_count_is_a_type_error(calendar):
    with pytest.raises(TypeError):
        calendar.GetHTML(dt.date(2024, 4, 2), "extra")
    with pytest.raises(OverflowError):
        calendar.DateOrder = 2**40


def test_no_leak_over_ten_thousand_calls(sample_schedule):
    calendar = vellauto.Dispatch("VellWebObjects.VellDaywheel")
    calendar.SpreadsheetFileName = str(sample_schedule)
    for i in range(10_000):
        calendar.HTMLPrefix = "p%d" % (i % 7)
        assert calendar.IsThereRefPage(dt.date(2024, 4, 2))
        item = calendar.ScheduleCollection.Item(1 + i % 20)
        assert item.Description
        if i % 1000 == 0:
            assert len(list(calendar.ScheduleCollection)) == 20
            with pytest.raises(vellauto.AutomationError):
                calendar.ScheduleCollection.Item(0)
    del calendar, item
    gc.collect()
    assert vellauto.live_objects() == 0
    module = ctypes.CDLL(str(MODULE), mode=os.RTLD_NOLOAD | os.RTLD_LAZY)  # loaded by the platform
    module.DllCanUnloadNow.restype = ctypes.c_int32
    assert module.DllCanUnloadNow() == 0  # S_OK: no object of the module is alive, no lock held
    assert vellauto.free_unused_libraries() == 0


@pytest.mark.parametrize("value,date", [
    (0.0, dt.datetime(1899, 12, 30)),
    (36234.375, dt.datetime(1999, 3, 15, 9, 0)),
    (36234.5833333333, dt.datetime(1999, 3, 15, 14, 0)),
    (-1.25, dt.datetime(1899, 12, 29, 6, 0)),
    (2958465.0, dt.datetime(9999, 12, 31)),
])
def test_date_values(value, date):
    assert vellauto.date_to_datetime(value) == date
    assert vellauto.datetime_to_date(date) == pytest.approx(value, abs=1e-8)


def test_creation_failure_names_the_class():
    with pytest.raises(vellauto.AutomationError, match="No.Such.Class"):
        vellauto.Dispatch("No.Such.Class")


def test_a_module_named_by_the_client_serves_whatever_is_registered(tmp_path, monkeypatch):
    # Nothing registered and no module beside the Python program: only the named module can serve.
    monkeypatch.setenv("XDG_DATA_HOME", str(tmp_path / "empty"))
    monkeypatch.setenv("XDG_DATA_DIRS", str(tmp_path / "no-system-store"))
    with pytest.raises(vellauto.AutomationError, match="not registered"):
        vellauto.Dispatch(CLASS_ID)
    elsewhere = tmp_path / "elsewhere" / MODULE.name
    elsewhere.parent.mkdir()
    shutil.copyfile(MODULE, elsewhere)

    calendar = vellauto.Dispatch(CLASS_ID, module=elsewhere)
    assert calendar.HTMLPrefix == ""
    with open("/proc/self/maps", encoding="utf-8") as maps:
        assert str(elsewhere) in maps.read()  # the copy, not the build's module, was loaded

    missing = tmp_path / "missing" / MODULE.name
    with pytest.raises(vellauto.AutomationError, match=re.escape(str(missing))):
        vellauto.Dispatch(CLASS_ID, module=str(missing))
    with pytest.raises(ValueError, match="class identity"):
        vellauto.Dispatch("VellWebObjects.VellDaywheel", module=MODULE)
