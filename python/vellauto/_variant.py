"""Python values to and from VARIANTs: str (BSTR), bool, int (32-bit), float, datetime.datetime or
datetime.date (DATE), dispatch objects, and None for an empty value."""

import ctypes
import datetime
import math

from . import _abi

# DATE counts days from this midnight; the fraction is the time of day, whose sign does not follow
# the day's (-1.25 is 29 December 1899, 06:00).
_DATE_ZERO = datetime.datetime(1899, 12, 30)
_SECONDS_PER_DAY = 86400


def date_to_datetime(value):
    if not math.isfinite(value):
        raise ValueError("DATE %r is not a date" % value)
    whole = math.trunc(value)
    seconds = round(abs(value - whole) * _SECONDS_PER_DAY, 3)  # milliseconds: a DATE's precision
    return _DATE_ZERO + datetime.timedelta(days=whole, seconds=seconds)


def datetime_to_date(value):
    if not isinstance(value, datetime.datetime):
        value = datetime.datetime(value.year, value.month, value.day)
    midnight = datetime.datetime(value.year, value.month, value.day)
    whole = (midnight - _DATE_ZERO).days
    fraction = (value.replace(tzinfo=None) - midnight).total_seconds() / _SECONDS_PER_DAY
    return whole + fraction if whole >= 0 else whole - fraction


def fill(variant, value):
    """Fills an empty VARIANT with value; a string or object put there is the variant's to free."""
    from ._dispatch import Dispatch  # the two modules refer to each other

    if value is None:
        variant.vt = _abi.VT_EMPTY
    elif isinstance(value, bool):
        variant.vt, variant.boolVal = _abi.VT_BOOL, _abi.VARIANT_TRUE if value else _abi.VARIANT_FALSE
    elif isinstance(value, int):
        if not -(2**31) <= value < 2**31:
            raise OverflowError("%d does not fit in a 32-bit integer" % value)
        variant.vt, variant.int32Val = _abi.VT_I4, value
    elif isinstance(value, float):
        variant.vt, variant.doubleVal = _abi.VT_R8, value
    elif isinstance(value, str):
        variant.pointer = _abi.alloc_bstr(value)
        variant.vt = _abi.VT_BSTR
    elif isinstance(value, (datetime.datetime, datetime.date)):
        variant.vt, variant.doubleVal = _abi.VT_DATE, datetime_to_date(value)
    elif isinstance(value, Dispatch):
        pointer = value._pointer
        _abi.call(pointer, "AddRef")
        variant.vt, variant.pointer = _abi.VT_DISPATCH, pointer
    else:
        raise TypeError("a %s cannot be passed to an automation object" % type(value).__name__)


def take(variant):
    """The Python value of a VARIANT that the caller owns; the variant is left empty."""
    from ._dispatch import Dispatch, wrap_unknown

    vt = variant.vt
    if vt in (_abi.VT_DISPATCH, _abi.VT_UNKNOWN):
        pointer, variant.vt, variant.pointer = variant.pointer, _abi.VT_EMPTY, None
        if not pointer:
            return None
        return Dispatch._adopt(pointer) if vt == _abi.VT_DISPATCH else wrap_unknown(pointer)
    try:
        return _read(variant)
    finally:
        _abi.platform.VariantClear(ctypes.byref(variant))


def _read(variant):
    vt = variant.vt
    if vt in (_abi.VT_EMPTY, _abi.VT_NULL):
        return None
    if vt == _abi.VT_BOOL:
        return variant.boolVal != 0
    if vt == _abi.VT_I2:
        return variant.int16Val
    if vt == _abi.VT_I4:
        return variant.int32Val
    if vt == _abi.VT_R8:
        return variant.doubleVal
    if vt == _abi.VT_DATE:
        return date_to_datetime(variant.doubleVal)
    if vt == _abi.VT_BSTR:
        return _abi.bstr_text(variant.pointer)
    if vt == _abi.VT_ERROR:
        return None if variant.scode == _abi.DISP_E_PARAMNOTFOUND else variant.scode
    raise TypeError("variant type %d has no Python value" % vt)


class Arguments:
    """The VARIANT array of one call, last argument first as DISPPARAMS wants, cleared afterwards."""

    def __init__(self, values):
        self._array = (_abi.VARIANT * max(len(values), 1))()
        self._count = 0
        try:
            for index, value in enumerate(reversed(values)):
                fill(self._array[index], value)
                self._count = index + 1
        except BaseException:
            self.__exit__()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for index in range(self._count):
            _abi.platform.VariantClear(ctypes.byref(self._array[index]))

    def params(self, named_ids=()):
        params = _abi.DISPPARAMS()
        params.args = self._array
        params.count = self._count
        if named_ids:
            ids = (ctypes.c_int32 * len(named_ids))(*named_ids)
            params.namedIds, params.namedCount = ids, len(named_ids)
            self._named = ids  # kept alive for the call
        return params
