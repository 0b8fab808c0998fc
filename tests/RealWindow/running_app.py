"""The real program in a real window, watched through its log and its screen and worked with the mouse."""

import os
import subprocess
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
PATIENCE_SECONDS = 90
QUIT_SECONDS = 1


class Failure(Exception):
    pass


def expect(condition, complaint):
    if not condition:
        raise Failure(complaint)


def output_of(*command):
    return subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, check=False).stdout


def status_fields(process_folder):
    """Those that follow the name; the first is the state."""
    return Path(process_folder, "stat").read_text().rpartition(")")[2].split()


class LateWindowManager:
    """Manages the display while the `with` block runs, carrying out every request of a window after a while."""

    def __enter__(self):
        self._process = subprocess.Popen([Path(__file__).with_name("late_window_manager")], stdout=subprocess.PIPE,
                                         text=True)
        expect(self._process.stdout.readline().strip() == "managing", "The window manager did not start")
        return self

    def __exit__(self, kind, error, traceback):
        self._process.kill()
        self._process.wait()


class OwnDisplay:
    """A display of that size of its own while the `with` block runs, for windows larger than the one given."""

    def __init__(self, width, height):
        self._size = f"{width}x{height}x24"

    def __enter__(self):
        reading, writing = os.pipe()
        self._process = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", self._size, "-nolisten",
                                          "tcp"], pass_fds=[writing], stderr=subprocess.DEVNULL)
        os.close(writing)
        with os.fdopen(reading) as announced:
            number = announced.readline().strip()
        expect(number, "The display did not start")
        self._given = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = f":{number}"
        return self

    def __exit__(self, kind, error, traceback):
        if self._given is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self._given
        self._process.kill()
        self._process.wait()


class RunningApp:
    """Runs as on a machine with no sound device, keyring or server. Leaving the `with` block kills it."""

    def __init__(self, program, folder, *options, screen=(WIDTH, HEIGHT)):
        """With no screen, the app takes the size that its settings or the display give it."""
        self.data_folder = folder / "data"
        self._log_file = self.data_folder / "crash-reports.log"
        self._log_start = len(self._log_file.read_bytes()) if self._log_file.exists() else 0
        self._output_file = folder / "output"

        environment = dict(os.environ, XDG_RUNTIME_DIR=str(folder), PULSE_SERVER=f"unix:{folder}/none",
                           ALSA_CONFIG_PATH=os.devnull, DBUS_SESSION_BUS_ADDRESS=f"unix:path={folder}/none")
        environment.pop("WAYLAND_DISPLAY", None)
        screen_option = ["--screen", "{}x{}".format(*screen)] if screen else []
        command = [program, *screen_option, "--data-dir", self.data_folder, "--server-port", "1", *options]
        with self._output_file.open("wb") as output:
            self._process = subprocess.Popen(command, env=environment, stdout=output, stderr=output)

    def __enter__(self):
        return self

    def __exit__(self, kind, error, traceback):
        self._process.kill()
        self._process.wait()
        if error:
            print(f"The app's log:\n{self.log()}\nIts output:\n{self._output_file.read_text()}")

    def log(self):
        return self._log_file.read_bytes()[self._log_start:].decode(errors="replace") if self._log_file.exists() else ""

    def output(self):
        return self._output_file.read_text()

    def expect_no_complaints(self):
        expect(not self.output(), "The app printed something")
        expect("FATAL]" not in self.log(), "The app recorded a fault")

    def screen(self):
        """Red, green and blue bytes, top row first."""
        return output_of("import", "-silent", "-window", self._window(), "-depth", 8, "rgb:-")

    def wait_until(self, description, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            expect(self._process.poll() is None, f"The app ended with {self._process.returncode} before {description}")
            expect(time.monotonic() < deadline, f"Waited in vain until {description}")
            time.sleep(0.1)

    def wait_for_screen(self, name):
        self.wait_until(f"{name} came", lambda: f"->{name} on" in self.log())
        self.wait_for_rest()

    def wait_for_rest(self):
        self.wait_until("the app came to rest", self._is_at_rest)

    def window_size(self):
        fields = dict(line.split("=") for line in
                      output_of("xdotool", "getwindowgeometry", "--shell", self._window()).decode().split())
        return int(fields["WIDTH"]), int(fields["HEIGHT"])

    def scaled(self, x, y):
        """Where a point of a 1280x720 window lies in the window as it is now."""
        scale = self.window_size()[0] / WIDTH
        return round(x * scale), round(y * scale)

    def move_pointer_away(self):
        """Off every control, so that nothing shows the pointer over it."""
        output_of("xdotool", "mousemove", "--window", self._window(), 2, 2)
        self.wait_for_rest()

    def click(self, x, y):
        """Returns when all that the click has set moving is over."""
        before = self.screen()
        output_of("xdotool", "mousemove", "--window", self._window(), x, y, "click", 1)
        self.wait_until(f"the click at {x}, {y} showed", lambda: self.screen() != before)
        self.wait_for_rest()

    def resize_by_hand(self, width, height):
        """As a player does with the window's corner, and returns once the app has followed. The window is moved to
        the display's corner first, so that all of it stays on the display."""
        output_of("xdotool", "windowmove", self._window(), 0, 0)
        output_of("xdotool", "windowsize", self._window(), width, height)
        self.wait_until(f"the window was {width}x{height}", lambda: self.window_size() == (width, height))
        self.move_pointer_away()

    def press_key(self, key):
        # The late window manager gives no window the focus, which xdotool complains of, and sends the key all the same.
        subprocess.run(["xdotool", "key", "--window", str(self._window()), key], stderr=subprocess.DEVNULL, check=False)

    def click_and_go_on(self, x, y):
        """Returns while what the click has set off is still under way."""
        output_of("xdotool", "mousemove", "--window", self._window(), x, y, "click", 1)

    def type(self, text):
        output_of("xdotool", "type", "--window", self._window(), text)

    def seconds_to_end_on_signal(self):
        """Sends what a desktop sends at log-out, and times the end, whatever the app was doing."""
        start = time.monotonic()
        self._process.terminate()
        try:
            self._process.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            pass
        return time.monotonic() - start

    def close(self):
        """SDL takes this signal for the window's close button, which needs a window manager."""
        self._process.terminate()
        expect(self._process.wait(PATIENCE_SECONDS) == 0, "The app did not close cleanly")

    def _window(self):
        windows = output_of("xdotool", "search", "--pid", self._process.pid).split()
        expect(windows, "The app has no window")
        return int(windows[0])

    def _is_at_rest(self):
        # A still picture alone proves nothing: on a busy machine the app may be waiting for a processor.
        screen, start = self.screen(), self._processor_seconds()
        for _ in range(6):
            time.sleep(0.1)
            if not self._is_asleep():
                return False
        return self._processor_seconds() - start < 0.06 and self.screen() == screen

    def _processor_seconds(self):
        user_ticks, system_ticks = status_fields(f"/proc/{self._process.pid}")[11:13]
        return (int(user_ticks) + int(system_ticks)) / os.sysconf("SC_CLK_TCK")

    def _is_asleep(self):
        try:
            return all(status_fields(thread)[0] == "S" for thread in Path(f"/proc/{self._process.pid}/task").iterdir())
        except OSError:  # A thread has just ended.
            return False
