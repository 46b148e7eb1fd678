"""Dispatch: an automation object driven by name. Every attribute is looked up with GetIDsOfNames
when first used and called through Invoke; no wrapper is generated per class. The object holds one
reference, released when the Python object goes."""

import ctypes
import os
import threading
import weakref

from . import _abi, _errors, _variant

_live_lock = threading.Lock()
_live = 0


def live_objects():
    """How many references this module holds to automation objects (Dispatch objects and open
    enumerations); zero once every one of them has gone."""
    return _live


def _count(step):
    global _live
    with _live_lock:
        _live += step


def _release(pointer):
    _abi.call(pointer, "Release")
    _count(-1)


class _Reference:
    """Owns one reference to an interface and releases it when collected."""

    def __init__(self, owner, pointer):
        _count(+1)
        self.pointer = pointer
        weakref.finalize(owner, _release, pointer)


class Dispatch:
    """An automation object. Attributes resolve by name at run time: reading one gets a property
    or gives a callable method, assigning one puts a property, calling the object or indexing it
    uses its default member, and iterating it walks its _NewEnum enumeration."""

    __slots__ = ("_ref", "_name", "_dispids", "__weakref__")

    def __init__(self, name_or_clsid, module=None):
        """Creates the object through the registration (by programmatic identifier or class
        identity) or, when module names a module file, from that file whatever the registration
        says; the class is then given by its identity, as the registration is not read."""
        out = ctypes.c_void_p()
        text = str(name_or_clsid)
        by_identity = text.startswith("{") or _looks_like_guid(text)
        if module is not None:
            if not by_identity:
                raise ValueError("a class from a given module is named by its class identity, not " + text)
            hr = _abi.platform.VellCreateInstanceFromModule(
                os.fsencode(module), ctypes.byref(_abi.GUID.parse(text)), ctypes.byref(_abi.IID_IDISPATCH),
                ctypes.byref(out))
        elif by_identity:
            hr = _abi.platform.VellCreateInstance(
                ctypes.byref(_abi.GUID.parse(text)), ctypes.byref(_abi.IID_IDISPATCH), ctypes.byref(out))
        else:
            hr = _abi.platform.VellCreateInstanceByName(
                text.encode("utf-8"), ctypes.byref(_abi.IID_IDISPATCH), ctypes.byref(out))
        if hr < 0:
            raise _errors.failure(hr, context="cannot create " + text)
        self._init(out.value, text)

    def _init(self, pointer, name):
        object.__setattr__(self, "_ref", _Reference(self, pointer))
        object.__setattr__(self, "_name", name)
        object.__setattr__(self, "_dispids", {})

    @classmethod
    def _adopt(cls, pointer, name="object"):
        """Wraps a dispatch reference the caller hands over."""
        self = cls.__new__(cls)
        self._init(pointer, name)
        return self

    @property
    def _pointer(self):
        return self._ref.pointer

    def __repr__(self):
        return "<vellauto.Dispatch %s>" % self._name

    def _dispid(self, name):
        key = name.lower()  # names match without regard to case
        found = self._dispids.get(key)
        if found is None:
            names = (ctypes.c_char_p * 1)(name.encode("utf-8"))
            dispid = ctypes.c_int32(_abi.DISPID_UNKNOWN)
            hr = _abi.call(self._pointer, "GetIDsOfNames", ctypes.byref(_abi.IID_NULL), names, 1, 0,
                           ctypes.byref(dispid))
            if hr < 0:
                _abi.describe_failure(hr)  # the thread's error information is not kept for later
                raise AttributeError("%r object has no attribute %r" % (self._name, name), name=name, obj=self)
            found = self._dispids[key] = dispid.value
        return found

    def _invoke(self, dispid, flags, args, named_ids=(), what=""):
        result = _abi.VARIANT()
        exception = _abi.EXCEPINFO()
        arg_error = ctypes.c_uint32(0)
        with _variant.Arguments(list(args)) as arguments:
            params = arguments.params(named_ids)
            hr = _abi.call(self._pointer, "Invoke", dispid, ctypes.byref(_abi.IID_NULL), 0, flags,
                           ctypes.byref(params), ctypes.byref(result), ctypes.byref(exception),
                           ctypes.byref(arg_error))
        if hr == _abi.DISP_E_EXCEPTION:
            source = _abi.take_bstr_text(exception.source)
            description = _abi.take_bstr_text(exception.description)
            _abi.describe_failure(hr)
            raise _errors.failure(exception.scode, source, description)
        if hr < 0:
            raise _errors.failure(hr, context=what)
        return _variant.take(result)

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        dispid = self._dispid(name)
        try:
            # A property, or a method without arguments, answers at once ...
            return self._invoke(dispid, _abi.DISPATCH_PROPERTYGET | _abi.DISPATCH_METHOD, ())
        except _errors.AutomationTypeError as e:
            if e.result not in (_abi.DISP_E_BADPARAMCOUNT, _abi.DISP_E_PARAMNOTFOUND):
                raise
        # ... a member that needs arguments is handed out to be called.
        return _Method(self, name, dispid)

    def __setattr__(self, name, value):
        if name.startswith("_"):
            raise AttributeError("%r object attribute %r is read-only" % (self._name, name))
        self._invoke(self._dispid(name), _abi.DISPATCH_PROPERTYPUT, (value,), (_abi.DISPID_PROPERTYPUT,),
                     what=name)

    def __call__(self, *args):
        return self._invoke(_abi.DISPID_VALUE, _abi.DISPATCH_METHOD | _abi.DISPATCH_PROPERTYGET, args)

    def __getitem__(self, key):
        return self._invoke(_abi.DISPID_VALUE, _abi.DISPATCH_PROPERTYGET, (key,))

    def __iter__(self):
        enumerator = self._invoke(_abi.DISPID_NEWENUM, _abi.DISPATCH_PROPERTYGET | _abi.DISPATCH_METHOD, ())
        if not isinstance(enumerator, Enumerator):
            raise TypeError("%r object's _NewEnum gives no enumeration" % self._name)
        return enumerator

    def __eq__(self, other):
        if not isinstance(other, Dispatch):
            return NotImplemented
        return _identity(self._pointer) == _identity(other._pointer)

    def __hash__(self):
        return hash(_identity(self._pointer))


def _looks_like_guid(text):
    return len(text) == 36 and text.count("-") == 4


def _identity(pointer):
    """The object's IUnknown pointer, which is the same for every interface of one object."""
    unknown = _abi.query(pointer, _abi.IID_IUNKNOWN)
    if unknown is None:
        return pointer
    _abi.call(unknown, "Release")
    return unknown


class _Method:
    """A member to be called with arguments, bound to its object."""

    __slots__ = ("_object", "_name", "_dispid")

    def __init__(self, obj, name, dispid):
        self._object, self._name, self._dispid = obj, name, dispid

    def __call__(self, *args):
        return self._object._invoke(self._dispid, _abi.DISPATCH_METHOD | _abi.DISPATCH_PROPERTYGET, args,
                                    what=self._name)

    def __repr__(self):
        return "<vellauto method %s of %r>" % (self._name, self._object)


class Enumerator:
    """Walks an IEnumVARIANT one item at a time, holding it until the walk ends or the Python
    object goes."""

    __slots__ = ("_ref", "__weakref__")

    def __init__(self, pointer):
        self._ref = _Reference(self, pointer)

    def __iter__(self):
        return self

    def __next__(self):
        if self._ref is None:
            raise StopIteration
        item = _abi.VARIANT()
        fetched = ctypes.c_uint32(0)
        hr = _abi.call(self._ref.pointer, "Next", 1, ctypes.byref(item), ctypes.byref(fetched))
        if hr < 0:
            raise _errors.failure(hr, context="enumeration")
        if fetched.value == 0:
            self._ref = None  # the finalizer releases the enumerator once this object goes
            raise StopIteration
        return _variant.take(item)


def wrap_unknown(pointer):
    """A Python object for an IUnknown reference the caller hands over: an enumeration when the
    object enumerates, else a dispatch object; None when it is neither (the reference is released)."""
    try:
        enumerating = _abi.query(pointer, _abi.IID_IENUMVARIANT)
        if enumerating is not None:
            return Enumerator(enumerating)
        dispatch = _abi.query(pointer, _abi.IID_IDISPATCH)
        return Dispatch._adopt(dispatch) if dispatch is not None else None
    finally:
        _abi.call(pointer, "Release")
