"""The component layer's binary interface as ctypes sees it: the platform library, GUIDs,
VARIANT, DISPPARAMS, EXCEPINFO, result codes and calls through an interface's function table.

The layouts are those of platform/Abi.h; the tests check them through every variant type the
calendar uses."""

import ctypes
import os
import sysconfig
import uuid

HRESULT = ctypes.c_int32

S_OK = 0
S_FALSE = 1


def _result(bits):
    return ctypes.c_int32(bits).value


E_POINTER = _result(0x80004003)
E_NOINTERFACE = _result(0x80004002)
DISP_E_MEMBERNOTFOUND = _result(0x80020003)
DISP_E_PARAMNOTFOUND = _result(0x80020004)
DISP_E_TYPEMISMATCH = _result(0x80020005)
DISP_E_UNKNOWNNAME = _result(0x80020006)
DISP_E_EXCEPTION = _result(0x80020009)
DISP_E_OVERFLOW = _result(0x8002000A)
DISP_E_BADPARAMCOUNT = _result(0x8002000E)

VT_EMPTY, VT_NULL, VT_I2, VT_I4, VT_R8, VT_DATE, VT_BSTR = 0, 1, 2, 3, 5, 7, 8
VT_DISPATCH, VT_ERROR, VT_BOOL, VT_UNKNOWN = 9, 10, 11, 13
VT_BYREF = 0x4000
VARIANT_TRUE, VARIANT_FALSE = -1, 0

DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT = 1, 2, 4
DISPID_VALUE, DISPID_UNKNOWN, DISPID_PROPERTYPUT, DISPID_NEWENUM = 0, -1, -3, -4


def error_number(hr):
    """The automation error number of a result: n for 0x800A000n, otherwise the result itself."""
    return hr & 0xFFFF if (hr & 0xFFFF0000) == 0x800A0000 else hr


class GUID(ctypes.Structure):
    _fields_ = [("bytes", ctypes.c_ubyte * 16)]

    @classmethod
    def parse(cls, text):
        """From "{D710DCF2-D7DC-11D2-A573-32982E000000}", braces optional. The first three fields
        are stored in the machine's byte order, which uuid's little-endian form matches on the
        little-endian machines the platform is built for."""
        guid = cls()
        ctypes.memmove(guid.bytes, uuid.UUID(text).bytes_le, 16)
        return guid


IID_IUNKNOWN = GUID.parse("00000000-0000-0000-C000-000000000046")
IID_IDISPATCH = GUID.parse("00020400-0000-0000-C000-000000000046")
IID_IENUMVARIANT = GUID.parse("00020404-0000-0000-C000-000000000046")
IID_NULL = GUID()


class _VariantValue(ctypes.Union):
    _fields_ = [
        ("int16Val", ctypes.c_int16),
        ("int32Val", ctypes.c_int32),
        ("doubleVal", ctypes.c_double),
        ("boolVal", ctypes.c_int16),
        ("pointer", ctypes.c_void_p),  # BSTR, IUnknown*, IDispatch* or a by-reference target
        ("scode", ctypes.c_int32),
        ("raw", ctypes.c_ubyte * 16),
    ]


class VARIANT(ctypes.Structure):
    _anonymous_ = ("value",)
    _fields_ = [
        ("vt", ctypes.c_uint16),
        ("reserved1", ctypes.c_uint16),
        ("reserved2", ctypes.c_uint16),
        ("reserved3", ctypes.c_uint16),
        ("value", _VariantValue),
    ]


class DISPPARAMS(ctypes.Structure):
    _fields_ = [
        ("args", ctypes.POINTER(VARIANT)),  # last argument first; named arguments first of all
        ("namedIds", ctypes.POINTER(ctypes.c_int32)),
        ("count", ctypes.c_uint32),
        ("namedCount", ctypes.c_uint32),
    ]


class EXCEPINFO(ctypes.Structure):
    _fields_ = [
        ("code", ctypes.c_uint16),
        ("reserved", ctypes.c_uint16),
        ("source", ctypes.c_void_p),
        ("description", ctypes.c_void_p),
        ("helpFile", ctypes.c_void_p),
        ("helpContext", ctypes.c_uint32),
        ("reservedPointer", ctypes.c_void_p),
        ("deferredFillIn", ctypes.c_void_p),
        ("scode", ctypes.c_int32),
    ]


assert ctypes.sizeof(GUID) == 16 and ctypes.sizeof(VARIANT) == 24


def _library_candidates():
    named = os.environ.get("VELLAUTO_PLATFORM_LIBRARY")
    if named:
        return [named]
    multiarch = sysconfig.get_config_var("MULTIARCH") or ""
    folders = []
    for prefix in ("/usr", "/usr/local"):
        if multiarch:
            folders.append(os.path.join(prefix, "lib", multiarch, "tidemark"))
        folders.append(os.path.join(prefix, "lib", "tidemark"))
    return [os.path.join(folder, "libvellplatform.so") for folder in folders]


def _load_platform():
    candidates = _library_candidates()
    for path in candidates:
        if os.path.exists(path):
            return _declare(ctypes.CDLL(path))
    raise ImportError(
        "the Tidemark platform library (libvellplatform.so) is not installed; looked for "
        + ", ".join(candidates)
        + " (set VELLAUTO_PLATFORM_LIBRARY to use another)"
    )


def _declare(lib):
    def fn(name, restype, *argtypes):
        f = getattr(lib, name)
        f.restype, f.argtypes = restype, list(argtypes)

    ptr = ctypes.c_void_p
    fn("SysAllocStringLen", ptr, ctypes.c_char_p, ctypes.c_uint32)
    fn("SysFreeString", None, ptr)
    fn("SysStringLen", ctypes.c_uint32, ptr)
    fn("VariantInit", None, ctypes.POINTER(VARIANT))
    fn("VariantClear", HRESULT, ctypes.POINTER(VARIANT))
    fn("VellCreateInstance", HRESULT, ctypes.POINTER(GUID), ctypes.POINTER(GUID), ctypes.POINTER(ptr))
    fn("VellCreateInstanceByName", HRESULT, ctypes.c_char_p, ctypes.POINTER(GUID), ctypes.POINTER(ptr))
    fn("VellCreateInstanceFromModule", HRESULT, ctypes.c_char_p, ctypes.POINTER(GUID), ctypes.POINTER(GUID),
       ctypes.POINTER(ptr))
    fn("VellDescribeFailure", HRESULT, HRESULT, ctypes.POINTER(ptr), ctypes.POINTER(ptr))
    fn("VellFreeUnusedLibraries", ctypes.c_uint32)
    return lib


platform = _load_platform()


def bstr_text(bstr):
    """The text of a BSTR (UTF-8 preceded by its byte length); a null one is empty."""
    if not bstr:
        return ""
    return ctypes.string_at(bstr, platform.SysStringLen(bstr)).decode("utf-8", errors="replace")


def take_bstr_text(bstr):
    """The text of a BSTR the caller owns, which is freed."""
    try:
        return bstr_text(bstr)
    finally:
        platform.SysFreeString(bstr)


def alloc_bstr(text):
    data = text.encode("utf-8")
    bstr = platform.SysAllocStringLen(data, len(data))
    if not bstr:
        raise MemoryError("cannot allocate a string of %d bytes" % len(data))
    return bstr


def describe_failure(hr):
    """(source, description) of the failure hr from the thread's error information."""
    source, description = ctypes.c_void_p(), ctypes.c_void_p()
    if platform.VellDescribeFailure(hr, ctypes.byref(source), ctypes.byref(description)) != S_OK:
        return "", "Automation error 0x%08X" % (hr & 0xFFFFFFFF)
    return take_bstr_text(source), take_bstr_text(description)


# Function-table slots, in the order the interfaces declare them.
_SLOTS = {
    "QueryInterface": (0, HRESULT, ctypes.POINTER(GUID), ctypes.POINTER(ctypes.c_void_p)),
    "AddRef": (1, ctypes.c_uint32),
    "Release": (2, ctypes.c_uint32),
    "GetIDsOfNames": (5, HRESULT, ctypes.POINTER(GUID), ctypes.POINTER(ctypes.c_char_p), ctypes.c_uint32,
                      ctypes.c_uint32, ctypes.POINTER(ctypes.c_int32)),
    "Invoke": (6, HRESULT, ctypes.c_int32, ctypes.POINTER(GUID), ctypes.c_uint32, ctypes.c_uint16,
               ctypes.POINTER(DISPPARAMS), ctypes.POINTER(VARIANT), ctypes.POINTER(EXCEPINFO),
               ctypes.POINTER(ctypes.c_uint32)),
    "Next": (3, HRESULT, ctypes.c_uint32, ctypes.POINTER(VARIANT), ctypes.POINTER(ctypes.c_uint32)),
}
_PROTOTYPES = {name: (slot[0], ctypes.CFUNCTYPE(slot[1], ctypes.c_void_p, *slot[2:])) for name, slot in _SLOTS.items()}


def call(pointer, member, *args):
    """Calls member of the interface at pointer (an int) through its function table."""
    slot, prototype = _PROTOTYPES[member]
    table = ctypes.cast(pointer, ctypes.POINTER(ctypes.POINTER(ctypes.c_void_p)))[0]
    return prototype(table[slot])(pointer, *args)


def query(pointer, iid):
    """A new reference to interface iid of the object, or None when it has none."""
    out = ctypes.c_void_p()
    if call(pointer, "QueryInterface", ctypes.byref(iid), ctypes.byref(out)) != S_OK:
        return None
    return out.value
