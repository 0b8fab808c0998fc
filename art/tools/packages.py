"""Installs the Debian packages that rendering needs."""

import os
import shutil
import subprocess
import sys

from .folders import ART


def install_missing():
    lines = (ART / "packages.txt").read_text().splitlines()
    wanted = [name for line in lines for name in line.partition("#")[0].split()]
    missing = sorted(set(wanted) - _installed(wanted))
    if not missing:
        return

    apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
    if not shutil.which(apt[0]):
        sys.exit(f"There is no sudo to install what rendering needs. As root, run: apt-get install {' '.join(missing)}")
    print("Installing", *missing, flush=True)
    for arguments in (["update"], ["install", "--yes", "--no-install-recommends", *missing]):
        if subprocess.run(apt + arguments).returncode != 0:
            sys.exit(f"Could not install {' '.join(missing)}")


def _installed(names):
    query = ["dpkg-query", "--show", "--showformat=${Package} ${db:Status-Status}\n", *names]
    lines = subprocess.run(query, capture_output=True, text=True).stdout.splitlines()
    return {line.split()[0] for line in lines if line.endswith(" installed")}
