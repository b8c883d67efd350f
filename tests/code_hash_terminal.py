#!/usr/bin/env python3
"""schroefmaat --code-hash at a terminal: what is typed is not echoed, and the terminal gets
its echo back however the reading ends: a line, or a signal that ends or stops the program.
Input past the longest line is refused at once, without waiting for the rest.
Usage: code_hash_terminal.py PROGRAM"""
import os
import resource
import select
import signal
import subprocess
import sys
import termios
import time

program = sys.argv[1]
failures = 0


def check(ok, what):
    global failures
    print(("PASS: " if ok else "FAIL: ") + what)
    failures += 0 if ok else 1


def echoing(fd):
    return termios.tcgetattr(fd)[3] & termios.ECHO != 0


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.01)
    return False


def drain(master):
    """What the terminal showed."""
    shown = b""
    while select.select([master], [], [], 0)[0]:
        try:
            part = os.read(master, 4096)
        except OSError:
            break
        if not part:
            break
        shown += part
    return shown


def own_group_no_core():
    os.setpgrp()
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def start():
    """The program on a fresh pseudo-terminal, in a process group of its own (so that a stop
    is not dropped as in an orphaned group), once it has turned echo off."""
    master, slave = os.openpty()
    process = subprocess.Popen([program, "--code-hash"], stdin=slave, stdout=subprocess.PIPE,
                               stderr=slave, preexec_fn=own_group_no_core)
    check(wait_for(lambda: not echoing(slave)), "echo is off while the code is read")
    return master, slave, process


# A typed code: the lines, and echo back on.
master, slave, process = start()
os.write(master, b"motor\n")
out, _ = process.communicate(timeout=30)
shown = drain(master)
check(process.returncode == 0 and out.startswith(b"leraarscode-sha256 = pbkdf2-sha256:"), "a typed code gives its lines")
check(b"Typ de leraarscode" in shown and b"motor" not in shown.lower(), "the prompt shows, the code does not")
check(echoing(slave), "echo is back after the line")
os.close(master)
os.close(slave)

# Signals that end the program: echo back, then the signal's own ending.
for number in (signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGHUP):
    master, slave, process = start()
    process.send_signal(number)
    process.wait(timeout=30)
    drain(master)
    name = signal.Signals(number).name
    check(process.returncode == -number, f"{name} ends the program by the signal ({process.returncode})")
    check(echoing(slave), f"echo is back after {name}")
    os.close(master)
    os.close(slave)

# A stop gives echo back while stopped; going on hides the typing again.
master, slave, process = start()
process.send_signal(signal.SIGTSTP)
_, status = os.waitpid(process.pid, os.WUNTRACED)
check(os.WIFSTOPPED(status), "SIGTSTP stops the program")
check(echoing(slave), "echo is back while it is stopped")
process.send_signal(signal.SIGCONT)
check(wait_for(lambda: not echoing(slave)), "echo is off again once it goes on")
os.write(master, b"MOTOR\n")
out, _ = process.communicate(timeout=30)
drain(master)
check(process.returncode == 0 and out.startswith(b"leraarscode-sha256 = "), "the code typed after going on counts")
check(echoing(slave), "echo is back after the line")
os.close(master)
os.close(slave)

# Far too long input from a pipe that stays open: refused at once.
process = subprocess.Popen([program, "--code-hash"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE)
process.stdin.write(b"A" * 257)
process.stdin.flush()
try:
    process.wait(timeout=10)
    out, err = process.stdout.read(), process.stderr.read()
    check(process.returncode == 2 and out == b"" and b"langer dan 256" in err,
          "257 bytes without a line end are refused without waiting for more")
finally:
    process.stdin.close()
    if process.poll() is None:
        process.kill()

# A line of exactly the longest length is read (and is no code).
process = subprocess.run([program, "--code-hash"], input=b"A" * 256 + b"\n", capture_output=True, timeout=10)
check(process.returncode == 2 and b"vijf letters" in process.stderr, "a line of 256 bytes is read whole")

sys.exit(1 if failures else 0)
