"""What scripts/measure-startup and scripts/measure-memory share: a private
X display (Xvfb on a free display number, managed by openbox), a watcher
that sees the moment a window with a given title is mapped, and a copy of
the program folder to run the program in, since the program reads and
writes its files beside itself."""

import ctypes
import ctypes.util
import os
import select
import shutil
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RELEASE = os.path.join(ROOT, "build", "release")
PROGRAM_TITLE = "Element Zembrel Plus"

_MAP_NOTIFY = 19
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


def need(tool, package):
    if shutil.which(tool) is None:
        raise SystemExit(f"{tool} is missing: run scripts/install-deps (package {package})")


class Display:
    """Xvfb and openbox on a display of their own, for the `with` block."""

    def __init__(self, size="1280x1024x24"):
        need("Xvfb", "xvfb")
        need("openbox", "openbox")
        need("xprop", "x11-utils")
        self.size = size

    def __enter__(self):
        reader, writer = os.pipe()
        # -displayfd: the server picks a free display and tells us which.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", self.size, "-nolisten", "tcp"],
            pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writer)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([reader], [], [], 10)
            chunk = os.read(reader, 16) if ready else b""
            if not chunk:
                self.server.kill()
                raise SystemExit("Xvfb did not start")
            number += chunk
        os.close(reader)
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            self.env.pop(variable, None)
        self.manager = subprocess.Popen(["openbox"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while b"window id" not in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                capture_output=True).stdout:
            if time.monotonic() > deadline:
                self.__exit__(None, None, None)
                raise SystemExit("openbox did not take the display")
            time.sleep(0.05)
        return self

    def __exit__(self, *exc):
        for process in (self.manager, self.server):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class MapWatcher:
    """Listens on its own X connection for windows being mapped on the
    screen, so a wait ends the moment the window appears, not at the next
    poll."""

    def __init__(self, display):
        x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        ulong, voidp = ctypes.c_ulong, ctypes.c_void_p
        x.XOpenDisplay.restype = voidp
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ulong
        x.XDefaultRootWindow.argtypes = [voidp]
        x.XSelectInput.argtypes = [voidp, ulong, ctypes.c_long]
        x.XConnectionNumber.argtypes = [voidp]
        x.XPending.argtypes = [voidp]
        x.XNextEvent.argtypes = [voidp, voidp]
        x.XInternAtom.restype = ulong
        x.XInternAtom.argtypes = [voidp, ctypes.c_char_p, ctypes.c_int]
        x.XGetWindowProperty.argtypes = [
            voidp, ulong, ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int, ulong,
            ctypes.POINTER(ulong), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ulong),
            ctypes.POINTER(ulong), ctypes.POINTER(voidp)]
        x.XQueryTree.argtypes = [voidp, ulong, ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                                 ctypes.POINTER(ctypes.POINTER(ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XFree.argtypes = [voidp]
        # A window may be gone by the time we look at it: its errors are
        # expected and must not end this script.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, voidp, voidp)
        self._ignore_errors = handler_type(lambda display, event: 0)
        x.XSetErrorHandler(self._ignore_errors)
        self.x = x
        self.dpy = x.XOpenDisplay(display.name.encode())
        if not self.dpy:
            raise SystemExit(f"cannot open display {display.name}")
        self.root = x.XDefaultRootWindow(self.dpy)
        self.names = [x.XInternAtom(self.dpy, b"_NET_WM_NAME", 0),
                      x.XInternAtom(self.dpy, b"WM_NAME", 0)]
        x.XSelectInput(self.dpy, self.root, _SUBSTRUCTURE_NOTIFY_MASK)
        self.fd = x.XConnectionNumber(self.dpy)
        self.event = (ctypes.c_long * 24)()

    def title(self, window):
        x, ulong = self.x, ctypes.c_ulong
        for atom in self.names:
            kind, form, count, after = ulong(), ctypes.c_int(), ulong(), ulong()
            data = ctypes.c_void_p()
            if x.XGetWindowProperty(self.dpy, window, atom, 0, 1024, 0, 0, ctypes.byref(kind),
                                    ctypes.byref(form), ctypes.byref(count), ctypes.byref(after),
                                    ctypes.byref(data)) == 0 and data.value:
                text = ctypes.string_at(data.value, count.value)
                x.XFree(data)
                if form.value == 8 and text:
                    return text.decode("utf-8", "replace")
        return None

    def children(self, window):
        x, ulong = self.x, ctypes.c_ulong
        root, parent = ulong(), ulong()
        kids, count = ctypes.POINTER(ulong)(), ctypes.c_uint()
        if not x.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                            ctypes.byref(kids), ctypes.byref(count)):
            return []
        found = [kids[i] for i in range(count.value)]
        if kids:
            x.XFree(kids)
        return found

    def find(self, window, title, depth=3):
        """The window itself or a window inside it (the manager's frame
        holds the program's window) that has the title."""
        if self.title(window) == title:
            return window
        if depth == 0:
            return None
        for child in self.children(window):
            match = self.find(child, title, depth - 1)
            if match:
                return match
        return None

    def drain(self):
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, self.event)

    def wait_for(self, title, timeout=30.0):
        """(moment, window) when a window with the title was mapped, on the
        time.monotonic() clock; None at the time limit."""
        deadline = time.monotonic() + timeout
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, self.event)
                if self.event[0] & 0xffffffff != _MAP_NOTIFY:
                    continue
                # XMapEvent: type, serial, send_event, display, event, window.
                moment = time.monotonic()
                match = self.find(self.event[5], title)
                if match:
                    return moment, match
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)


def program_folder():
    """A temporary copy of the release build's program folder: the program,
    its help pages, wallpapers and name sets, and none of the files a
    developer's runs left beside it. Removed with the returned
    TemporaryDirectory."""
    source = os.path.join(RELEASE, "bin")
    program = os.path.join(source, "zembrel")
    if not os.access(program, os.X_OK):
        raise SystemExit(f"{program} is missing: run make build")
    folder = tempfile.TemporaryDirectory(prefix="zembrel-measure-")
    shutil.copy2(program, folder.name)
    for data in ("help", "wallpaper", "names"):
        shutil.copytree(os.path.join(source, data), os.path.join(folder.name, data))
    return folder


def memory_kib(pid, field="VmHWM"):
    """A memory figure of the process from /proc, in KiB: by default VmHWM,
    its peak resident set; VmRSS is the resident set now."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field} for process {pid}")


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
