"""Errors of calls through the component layer: each carries the automation error number, the
description and the source the server reported."""

from . import _abi


class AutomationError(Exception):
    """A failure reported by an object or the component layer.

    number is the automation error number (6 for "Overflow", 5 for "Invalid procedure call or
    argument") or, for a failure without one, the result code as a signed 32-bit integer."""

    def __init__(self, number, description, source="", result=None):
        super().__init__(number, description)
        self.number = number
        self.description = description
        self.source = source
        self.result = result if result is not None else number

    def __str__(self):
        return "error %d: %s" % (self.number, self.description)


class AutomationTypeError(AutomationError, TypeError):
    """An argument that the member cannot take (type mismatch, missing or extra arguments)."""


class AutomationOverflowError(AutomationError, OverflowError):
    """An argument out of the member's range."""


class AutomationAttributeError(AutomationError, AttributeError):
    """A name the object does not have, or a member that cannot be called that way."""


_CLASSES = {
    _abi.DISP_E_TYPEMISMATCH: AutomationTypeError,
    _abi.DISP_E_BADPARAMCOUNT: AutomationTypeError,
    _abi.DISP_E_PARAMNOTFOUND: AutomationTypeError,
    _abi.DISP_E_OVERFLOW: AutomationOverflowError,
    _abi.DISP_E_UNKNOWNNAME: AutomationAttributeError,
    _abi.DISP_E_MEMBERNOTFOUND: AutomationAttributeError,
}


def failure(hr, source=None, description=None, context=""):
    """The exception for the failed result hr; the thread's error information describes it unless
    source and description are given (as EXCEPINFO gives them)."""
    if description is None:
        source, description = _abi.describe_failure(hr)
    if context:
        description = "%s: %s" % (context, description)
    return _CLASSES.get(hr, AutomationError)(_abi.error_number(hr), description, source or "", hr)
