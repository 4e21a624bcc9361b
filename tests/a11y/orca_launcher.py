# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Orca for the spoken-output tests: as /usr/bin/orca does, but with
# every utterance written at once, one a line, to the file named by
# ORCA_SPEECH_LOG, its debug log flushed line by line, and without Orca's
# refusal to start beside another user's or test's Orca (each test has a bus
# of its own, so they cannot meet).
import importlib.machinery
import importlib.util
import logging
import os
import sys

speech = logging.getLogger("speech")
speech.setLevel(logging.INFO)
handler = logging.FileHandler(os.environ["ORCA_SPEECH_LOG"], encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
speech.addHandler(handler)

loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
module_spec = importlib.util.spec_from_loader("orca_command", loader)
command = importlib.util.module_from_spec(module_spec)
loader.exec_module(command)
command.otherOrcas = lambda: []

from orca import debug  # noqa: E402  (importable once the command has set sys.path)

plain_println = debug.println


def println(*args, **kwargs):
    plain_println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println

sys.argv[0] = "orca"
sys.exit(command.main())
