#!/usr/bin/python3
# The installed program read from outside, as a screen reader reads it: through the desktop's
# accessibility bus (AT-SPI). Runs inside a virtual display and a session bus of its own
# (accessibility_test.sh starts both); starts the accessibility bus, a window manager and the
# program at its first start, then walks the program's tree and presses its controls through
# their action interface:
#   the window is there, with the disclaimer by name and nothing of the home screen under it;
#   "Next" closes the disclaimer and "CREATE NEW DIARY" is offered; it opens the set-up wizard,
#   whose controls appear.
#   accessibility_test.py <installed program> <empty folder for this run>
import os
import signal
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib

WAIT = 20.0          # seconds any one thing may take to appear, on a busy machine
POLL = 0.1

program, run_dir = sys.argv[1], sys.argv[2]
started = []         # (name, Popen), each in a process group of its own


class Missing(Exception):
    pass


def start(name, argv, env, log):
    try:
        proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                start_new_session=True)
    except OSError as error:
        raise Missing(f"{name} could not be started ({argv[0]}: {error.strerror}; scripts/install-deps "
                      "installs what the test needs)") from None
    started.append((name, proc))
    return proc


def stop_all():
    for name, proc in reversed(started):
        for sig, grace in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
            try:
                os.killpg(proc.pid, sig)
            except ProcessLookupError:
                break
            try:
                proc.wait(grace)
                break
            except subprocess.TimeoutExpired:
                continue


def wait_for(what, probe, timeout=WAIT):
    """Polls probe() until it gives something true; raises Missing naming what did not appear."""
    deadline = time.monotonic() + timeout
    while True:
        for name, proc in started:
            if proc.poll() is not None:
                raise Missing(f"{name} ended (exit status {proc.returncode}) while waiting for {what}")
        try:
            found = probe()
        except GLib.Error:
            found = None      # an object that went away between two calls: look again
        if found:
            return found
        if time.monotonic() > deadline:
            raise Missing(f"{what}: not there after {timeout:.0f} s")
        time.sleep(POLL)


def session_has(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 2000, None)
    return reply.unpack()[0]


def window_manager_running():
    out = subprocess.run(["xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
    return out.returncode == 0 and "window id" in out.stdout


def nodes(root, limit=3000):
    """Every node under root, depth first, as a screen reader's flat review reads them."""
    stack, seen = [root], 0
    while stack and seen < limit:
        node = stack.pop()
        seen += 1
        yield node
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def control(root, role, name):
    for node in nodes(root):
        if node is not None and node.name == name and node.getRoleName() == role and showing(node):
            return node
    return None


def controls(root, wanted):
    """All of wanted, a list of (role, name), shown under root; None while any is missing."""
    found = [control(root, role, name) for role, name in wanted]
    return found if all(found) else None


def describe(root):
    lines = []
    for node in nodes(root, 200):
        if node is not None and showing(node):
            lines.append(f"  [{node.getRoleName()}] {node.name[:70]!r}")
    return "\n".join(lines) or "  (nothing)"


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Missing(f"'{node.name}' offers no press action (only {names})")
    if not action.doAction(names.index("Press")):
        raise Missing(f"the press action of '{node.name}' was refused")


def check(app):
    try:
        window = wait_for("a window of the program on the accessibility bus",
                          lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                        if app.getChildAtIndex(i).getRoleName() == "frame"), None))
    except Missing as missing:
        raise Missing(f"{missing}: the program is on the bus as '{app.name}' with {app.childCount} children, "
                      "so a screen reader sees nothing of it") from None
    if window.name != "Vaylo Diary":
        raise Missing(f"the window is named '{window.name}', not 'Vaylo Diary'")

    first_start = [("label", "Before you begin"), ("push button", "Next")]
    try:
        found = wait_for("the first start's disclaimer", lambda: controls(window, first_start))
    except Missing as missing:
        raise Missing(f"{missing}; wanted {first_start}, the window shows:\n{describe(window)}") from None
    disclaimer = [n for n in nodes(window) if n.getRoleName() == "label" and "medical advice" in n.name]
    if not disclaimer or not showing(disclaimer[0]):
        raise Missing(f"the disclaimer's text is not readable; the window shows:\n{describe(window)}")
    # The pop-up is modal for a screen reader too: the home screen under it is not offered.
    under = [name for role, name in [("push button", "CREATE NEW DIARY"), ("push button", "FEEDBACK"),
                                     ("push button", "USER GUIDE"), ("push button", "MENU")]
             if control(window, role, name) is not None]
    if under:
        raise Missing(f"under the open disclaimer the screen reader is offered {under}; the window shows:\n"
                      f"{describe(window)}")

    press(found[1])     # "Next": the disclaimer goes, the home screen stays
    wait_for("the disclaimer closed by its 'Next' press action",
             lambda: control(window, "label", "Before you begin") is None)
    try:
        create = wait_for("the home screen's 'CREATE NEW DIARY' once the disclaimer closed",
                          lambda: control(window, "push button", "CREATE NEW DIARY"))
    except Missing as missing:
        raise Missing(f"{missing}; the window shows:\n{describe(window)}") from None

    press(create)
    wizard = [("label", "How many weeks would you like to keep this diary?"),
              ("push button", "2"), ("push button", "3"), ("push button", "4"),
              ("check box", "Exhaustion"), ("check box", "Muscle Pain"),
              ("push button", "Own Symptoms"), ("push button", "Save and Continue")]
    try:
        found = wait_for("the set-up wizard opened by the press action of 'CREATE NEW DIARY'",
                         lambda: controls(window, wizard))
    except Missing as missing:
        raise Missing(f"{missing}; wanted {wizard}, the window shows:\n{describe(window)}") from None
    if not found[4].getState().contains(pyatspi.STATE_CHECKED):
        raise Missing("'Exhaustion', always followed, is not told as checked")
    if control(window, "push button", "CREATE NEW DIARY") is not None:
        raise Missing("the home screen's 'CREATE NEW DIARY' is still shown under the wizard")


def main():
    os.makedirs(run_dir, exist_ok=True)
    home = os.path.join(run_dir, "home")
    runtime = os.path.join(run_dir, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "XDG_", "AT_SPI", "WAYLAND"))}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_CACHE_HOME=os.path.join(home, "cache"))
    os.environ.clear()
    os.environ.update(env)    # the client below reads the same buses

    log = open(os.path.join(run_dir, "programs.log"), "w")
    launchers = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]
    launcher = next((path for path in launchers if os.path.exists(path)), launchers[0])
    start("the accessibility bus launcher", [launcher, "--launch-immediately"], env, log)
    wait_for("the accessibility bus (org.a11y.Bus) on the session bus", lambda: session_has("org.a11y.Bus"))
    start("the window manager", ["openbox"], env, log)
    wait_for("the window manager (openbox)", window_manager_running)
    # The display and both buses work: a failure from here on is the program's. One before here
    # is the machine's, and the outer script tries a fresh display once more.
    open(os.path.join(run_dir, "started"), "w").close()

    global pyatspi
    import pyatspi   # once the accessibility bus is up: the client looks for it as it loads
    app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = start("the program", [program], app_env, log)

    def registered():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == proc.pid:
                return app
        return None
    app = wait_for(f"the program (process {proc.pid}) on the accessibility bus", registered)
    if app.name != "Vaylo Diary":
        raise Missing(f"the program is named '{app.name}' on the accessibility bus, not 'Vaylo Diary'")
    check(app)


def stopped_from_outside(signum, frame):
    raise Missing(f"stopped by signal {signum} (the test took too long)")


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, stopped_from_outside)
    signal.signal(signal.SIGINT, stopped_from_outside)
    status = 0
    try:
        main()
        print("accessibility: the window, the disclaimer, the home screen and the set-up wizard are read "
              "and pressed through the accessibility bus")
    except Missing as missing:
        print(f"FAIL: {missing}")
        status = 1
    finally:
        stop_all()
    if status:
        try:
            with open(os.path.join(run_dir, "programs.log")) as log:
                tail = log.read()[-3000:]
            print("What the programs printed (last lines):\n" + tail)
        except OSError:
            pass
    sys.exit(status)
