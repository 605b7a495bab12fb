# Starts Orca as /usr/bin/orca does, for a test with a display and a D-Bus session of its own.
#
# Usage: python3 run_orca.py PID_FILE ORCA_ARGUMENTS...
# Orca refuses to start while any other Orca of the same user runs anywhere on the machine, even
# on another display and bus; a test must neither stop those nor wait for them, so here the
# others are not looked for. The process id goes to PID_FILE, for the test to stop this one.
import os
import sys

with open(sys.argv[1], "w", encoding="ascii") as pid_file:
    pid_file.write(str(os.getpid()))
sys.argv = ["orca"] + sys.argv[2:]
launcher = {"__name__": "orca_for_a_test"}
with open("/usr/bin/orca", encoding="utf-8") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
