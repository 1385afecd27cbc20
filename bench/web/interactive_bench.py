#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How soon the solving page is interactive in Debian's headless Chromium with the CPU slowed
4 times (CDP Emulation.setCPUThrottlingRate): from the start of navigation to the moment the
board is drawn and takes keys (the page's "tessaly-interactive" mark). Each run has a fresh
profile, so nothing is cached: the page, the module's download and its compilation all count.
Two addresses: a puzzle code in the address, and none (a new medium puzzle made on the spot).

usage: interactive_bench.py PAGE_DIR [RUNS]   (default 10 runs per address)
Run it pinned to one core, as bench/web/run.sh does: taskset -c 2 interactive_bench.py ..."""

import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

THROTTLE = 4  # times slower CPU
GOAL_MS = 1000


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def cpu_model():
    for line in subprocess.run(["lscpu"], capture_output=True, text=True, check=True).stdout.splitlines():
        if line.startswith("Model name:"):
            return line.split(":", 1)[1].strip()
    return "unknown"


def one_run(url, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                "--window-size=1000,900"]:
        options.add_argument(arg)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.get("about:blank")
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": THROTTLE})
        driver.get(url)
        end = time.time() + 60
        while time.time() < end:
            mark = driver.execute_script(
                "const m = performance.getEntriesByName('tessaly-interactive'); return m.length ? m[0].startTime : null")
            if mark is not None:
                return mark
            time.sleep(0.02)
        raise RuntimeError("the page did not become interactive within 60 s")
    finally:
        driver.quit()


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    page_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 10
    port = free_port()
    server = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1"],
                              cwd=page_dir, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    scratch = tempfile.mkdtemp(prefix="tessaly-web-bench-")
    try:
        time.sleep(0.5)
        print("CPU: %s; cores allowed: %s; CPU throttled %d x" % (
            cpu_model(), ",".join(map(str, sorted(os.sched_getaffinity(0)))), THROTTLE))
        for name, fragment in (("with a code", "#1:A10,E18,N16,O15,R3,S9"), ("a new puzzle", "")):
            times = [one_run("http://127.0.0.1:%d/index.html%s" % (port, fragment),
                             os.path.join(scratch, "%s-%d" % (fragment != "", i))) for i in range(runs)]
            print("interactive, %-12s: median %4.0f ms, min %4.0f, max %4.0f over %d runs (goal %d ms)" % (
                name, statistics.median(times), min(times), max(times), runs, GOAL_MS))
    finally:
        server.terminate()
        server.wait(timeout=10)
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
