"""The example script's page is the page `tidemark generate` writes for the same day."""

import os
import subprocess
import sys

import pytest

from conftest import BIN, EXAMPLES, ROOT


@pytest.mark.parametrize("day,page,prefix", [
    ("4/6/2024", "20240406.htm", ""),
    ("4/30/2024", "harbour20240430.htm", "harbour"),
])
def test_example_page_equals_tidemarks(tmp_path, day, page, prefix):
    pre, post = tmp_path / "pre.htm", tmp_path / "post.htm"
    pre.write_bytes("<html><body><h1>Hafen – Kalender</h1>\r\n".encode("utf-8"))
    post.write_bytes(b"<p>end</p></body></html>")
    site = tmp_path / "site"
    schedule = EXAMPLES / "sample-schedule.csv"
    common = ["--pre", str(pre), "--post", str(post), "--prefix", prefix]
    subprocess.run([str(BIN / "tidemark"), "generate", str(schedule), "--output", str(site), "--quiet", *common],
                   check=True)
    written = tmp_path / "python.htm"
    env = dict(os.environ, PYTHONPATH=str(ROOT / "python"))
    subprocess.run([sys.executable, str(EXAMPLES / "one-page-calendar.py"), str(schedule), day, str(written),
                    *common], check=True, env=env)
    assert written.read_bytes() == (site / page).read_bytes()
