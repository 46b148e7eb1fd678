"""The tests drive the module built beside them: VELLAUTO_TEST_BIN names the build's bin folder
(CTest sets it). The module is registered for a throw-away user, with no system-wide store, so
neither the tester's registration nor an installed package takes part."""

import os
import pathlib
import subprocess
import sys
import tempfile

import pytest

BIN = pathlib.Path(os.environ.get("VELLAUTO_TEST_BIN", "build/bin")).resolve()
MODULE = BIN / "VellWebObjects.so"
ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = ROOT / "examples"

_store = tempfile.TemporaryDirectory(prefix="vellauto-test-")
os.environ["XDG_DATA_HOME"] = _store.name
os.environ["XDG_DATA_DIRS"] = os.path.join(_store.name, "no-system-store")
os.environ.setdefault("VELLAUTO_PLATFORM_LIBRARY", str(BIN / "libvellplatform.so"))
os.environ["TZ"] = "UTC"
os.environ["LC_ALL"] = "C"
sys.path.insert(0, str(ROOT / "python"))
subprocess.run([str(BIN / "vellregsvr"), str(MODULE)], check=True, stdout=subprocess.DEVNULL)


@pytest.fixture
def calendar():
    import vellauto

    return vellauto.Dispatch("VellWebObjects.VellDaywheel")


@pytest.fixture
def sample_schedule():
    return EXAMPLES / "sample-schedule.csv"
