"""Headless Wayland compositors for the tests, each with a way to see what it
shows and, where it has one, a way to send it input:

- Mutter (GNOME's compositor), started with its own D-Bus session bus, its
  own PipeWire and a virtual monitor; input goes through its RemoteDesktop
  interface and pictures come from its ScreenCast stream, both as a remote
  desktop client would use them.
- Weston's headless backend with the pixman renderer; pictures through
  weston-screenshooter (weston runs with --debug for it). It has no input.

Pictures are Picture objects: width, height and RGB bytes in the output's
pixels.
"""
import os
import shutil
import subprocess
import tempfile
import time

BTN_LEFT = 0x110  # linux/input-event-codes.h


class CompositorError(Exception):
    pass


class Picture:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def crop(self, left, top, width, height):
        rows = [self.rgb[((top + y) * self.width + left) * 3:((top + y) * self.width + left + width) * 3]
                for y in range(height)]
        return Picture(width, height, b"".join(rows))

    def save_png(self, path):
        """Writes the picture as a PNG, through ImageMagick's convert."""
        subprocess.run(["convert", "-size", "%dx%d" % (self.width, self.height), "-depth", "8", "rgb:-", path],
                       input=self.rgb, check=True, timeout=60)


def read_png(path):
    """A PNG as a Picture, through ImageMagick's convert."""
    out = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True,
                         timeout=60).stdout
    # P6\n<w> <h>\n255\n<data>
    fields = out.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    return Picture(width, height, out[len(out) - width * height * 3:])


def wait_for(what, predicate, timeout=30.0, step=0.1):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise CompositorError("timed out waiting for " + what)
        time.sleep(step)


class Compositor:
    """What both compositors share: a runtime folder of their own, the
    environment a client needs, and an end that stops every process."""

    name = "compositor"

    def __init__(self, width=1280, height=1024, scale=1):
        self.width, self.height, self.scale = width, height, scale
        self.runtime = tempfile.mkdtemp(prefix="ostrel-wl-")
        os.chmod(self.runtime, 0o700)
        self.socket = "wayland-ostrel"
        self.processes = []
        self.log_path = os.path.join(self.runtime, "compositor.log")
        self.log = open(self.log_path, "wb")

    def client_env(self, env):
        env = dict(env)
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")
        env.pop("DISPLAY", None)
        return env

    def spawn(self, args, env):
        process = subprocess.Popen(args, env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def wait_for_socket(self, process):
        path = os.path.join(self.runtime, self.socket)

        def up():
            if process.poll() is not None:
                raise CompositorError("%s ended with %s:\n%s" % (self.name, process.returncode, self.log_text()))
            return os.path.exists(path)
        wait_for(self.name + "'s socket", up, timeout=60)

    def log_text(self):
        self.log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")[-4000:]

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()


class Weston(Compositor):
    name = "weston"

    def start(self):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        self.env = env
        process = self.spawn(["weston", "--backend=headless-backend.so", "--use-pixman", "--no-config",
                              "--width=%d" % self.width, "--height=%d" % self.height, "--scale=%d" % self.scale,
                              "--socket=" + self.socket, "--idle-time=0", "--debug"], env)
        self.wait_for_socket(process)

    def picture(self, settle=0.3):
        time.sleep(settle)
        folder = tempfile.mkdtemp(dir=self.runtime)
        subprocess.run(["weston-screenshooter"], cwd=folder, env=self.client_env(self.env), timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shots = [name for name in os.listdir(folder) if name.endswith(".png")]
        if not shots:
            raise CompositorError("weston-screenshooter wrote no picture:\n" + self.log_text())
        picture = read_png(os.path.join(folder, shots[0]))
        shutil.rmtree(folder, ignore_errors=True)
        return picture


class Mutter(Compositor):
    name = "mutter"

    def start(self):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "PIPEWIRE_RUNTIME_DIR"):
            env.pop(name, None)
        # Mutter keeps its settings and the monitors' layout under HOME.
        env["HOME"] = self.runtime
        env["XDG_CONFIG_HOME"] = os.path.join(self.runtime, "config")
        env["GSETTINGS_BACKEND"] = "memory"
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                               env=env, stdout=subprocess.PIPE, stderr=self.log)
        self.processes.append(bus)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise CompositorError("the D-Bus session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env = env
        self.spawn(["pipewire"], env)
        wait_for("PipeWire's socket", lambda: os.path.exists(os.path.join(self.runtime, "pipewire-0")))
        self.spawn(["wireplumber"], env)
        process = self.spawn(["mutter", "--headless", "--wayland", "--no-x11", "--wayland-display=" + self.socket,
                              "--virtual-monitor", "%dx%d" % (self.width, self.height)], env)
        self.wait_for_socket(process)
        self.connect(address)
        if self.scale != 1:
            self.set_scale(self.scale)
        self.start_remote_desktop()

    def connect(self, address):
        import dbus
        from dbus.mainloop.glib import DBusGMainLoop
        DBusGMainLoop(set_as_default=True)
        self.bus = dbus.bus.BusConnection(address)
        wait_for("mutter's remote desktop service",
                 lambda: self.bus.name_has_owner("org.gnome.Mutter.RemoteDesktop")
                 and self.bus.name_has_owner("org.gnome.Mutter.ScreenCast"))

    def set_scale(self, scale):
        """Puts the one monitor at the given scale, as Settings' Displays page would."""
        config = self.bus.get_object("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig")
        serial, monitors, logical, _props = config.GetCurrentState(dbus_interface="org.gnome.Mutter.DisplayConfig")
        (connector, _vendor, _product, _serial), modes, _mprops = monitors[0]
        mode = next((m for m in modes if m[6].get("is-current")), modes[0])
        config.ApplyMonitorsConfig(serial, 1, [(0, 0, float(scale), 0, True, [(connector, mode[0], {})])], {},
                                   dbus_interface="org.gnome.Mutter.DisplayConfig")

    def start_remote_desktop(self):
        import dbus
        from gi.repository import GLib
        rd = self.bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop")
        self.rd = self.bus.get_object("org.gnome.Mutter.RemoteDesktop",
                                      rd.CreateSession(dbus_interface="org.gnome.Mutter.RemoteDesktop"))
        session_id = self.rd.Get("org.gnome.Mutter.RemoteDesktop.Session", "SessionId",
                                 dbus_interface=dbus.PROPERTIES_IFACE)
        sc = self.bus.get_object("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast")
        session = self.bus.get_object("org.gnome.Mutter.ScreenCast",
                                      sc.CreateSession({"remote-desktop-session-id": session_id},
                                                       dbus_interface="org.gnome.Mutter.ScreenCast"))
        self.stream_path = session.RecordMonitor("", {"cursor-mode": dbus.UInt32(0)},
                                                 dbus_interface="org.gnome.Mutter.ScreenCast.Session")
        stream = self.bus.get_object("org.gnome.Mutter.ScreenCast", self.stream_path)
        nodes = []
        loop = GLib.MainLoop()

        def added(node):
            nodes.append(int(node))
            loop.quit()
        stream.connect_to_signal("PipeWireStreamAdded", added, dbus_interface="org.gnome.Mutter.ScreenCast.Stream")
        self.rd.Start(dbus_interface="org.gnome.Mutter.RemoteDesktop.Session")
        GLib.timeout_add(20000, loop.quit)
        loop.run()
        if not nodes:
            raise CompositorError("mutter's screen cast stream never started:\n" + self.log_text())
        self.start_frames(nodes[0])

    def start_frames(self, node):
        import gi
        gi.require_version("Gst", "1.0")
        from gi.repository import Gst
        Gst.init(None)
        os.environ["PIPEWIRE_RUNTIME_DIR"] = self.runtime
        self.pipeline = Gst.parse_launch(
            "pipewiresrc path=%d always-copy=true ! videoconvert ! video/x-raw,format=RGB ! "
            "appsink name=sink sync=false max-buffers=1 drop=true enable-last-sample=true" % node)
        self.sink = self.pipeline.get_by_name("sink")
        self.pipeline.set_state(Gst.State.PLAYING)
        self.Gst = Gst
        wait_for("the first frame of the screen cast", lambda: self.sink.get_property("last-sample"), timeout=30)

    def picture(self, settle=0.3):
        """The output as mutter shows it, from the newest frame of its screen
        cast (frames come when something on the output changed)."""
        time.sleep(settle)
        sample = self.sink.get_property("last-sample")
        caps = sample.get_caps().get_structure(0)
        width, height = caps.get_value("width"), caps.get_value("height")
        buffer = sample.get_buffer()
        ok, info = buffer.map(self.Gst.MapFlags.READ)
        try:
            data = bytes(info.data)
        finally:
            buffer.unmap(info)
        stride = len(data) // height
        rgb = b"".join(data[y * stride:y * stride + width * 3] for y in range(height))
        return Picture(width, height, rgb)

    # Input, in the screen cast stream's pixels (the pictures'), as a remote desktop sends it.
    def move(self, x, y):
        self.rd.NotifyPointerMotionAbsolute(self.stream_path, float(x), float(y),
                                            dbus_interface="org.gnome.Mutter.RemoteDesktop.Session")

    def button(self, pressed, code=BTN_LEFT):
        self.rd.NotifyPointerButton(code, pressed, dbus_interface="org.gnome.Mutter.RemoteDesktop.Session")

    def key(self, keysym, pressed):
        self.rd.NotifyKeyboardKeysym(keysym, pressed, dbus_interface="org.gnome.Mutter.RemoteDesktop.Session")

    def press_keys(self, *keysyms):
        """A chord: each key down in order, then up in reverse order."""
        for keysym in keysyms:
            self.key(keysym, True)
            time.sleep(0.03)
        for keysym in reversed(keysyms):
            self.key(keysym, False)
            time.sleep(0.03)

    def drag(self, start, end, steps=12, pause=0.04):
        self.move(*start)
        time.sleep(0.2)
        self.button(True)
        time.sleep(0.1)
        for i in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)
            time.sleep(pause)
        time.sleep(0.2)
        self.button(False)

    def stop(self):
        pipeline = getattr(self, "pipeline", None)
        if pipeline is not None:
            pipeline.set_state(self.Gst.State.NULL)
        super().stop()
