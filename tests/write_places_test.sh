#!/usr/bin/env bash
# The tests write nothing outside the build tree and the temporary folder they are given, whatever
# HOME and the XDG base folders of whoever runs them: runs every other test once more, as a
# distribution's builder runs them, and records with strace every file, folder and socket that
# anything they start makes, changes or removes, and every attempt to, successful or not.
# - As root (where the user nobody exists and can read both trees), the tests run as nobody, who
#   may write nowhere but in the temporary folder and the world's shared ones; otherwise as the
#   caller.
# - HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME, XDG_STATE_HOME and XDG_RUNTIME_DIR point
#   into a folder closed to writing, XDG_CONFIG_DIRS and XDG_DATA_DIRS to folders that do not
#   exist, DBUS_SESSION_BUS_ADDRESS to a bus that is not there, TMPDIR to a fresh folder.
# - Not run again: the install test, which installs into the build tree (where nobody may not
#   write) at the place where this run's own install test installs at the same moment.
# The X server and the D-Bus daemon put their sockets and locks at fixed places in /tmp, and the X
# server its compiled keymap in /var/lib/xkb (in /tmp when it may not write there): these are
# allowed if the same run removes them again.
#
# Usage: write_places_test.sh CTEST STRACE PYTHON BUILD_DIR
set -uo pipefail
ctest=$1 strace=$2 python=$3
build=$(realpath "$4") || exit 1

folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
tmp=$folder/tmp closed=$folder/closed traces=$folder/traces
mkdir -m 700 "$tmp" "$traces" && mkdir "$closed" || exit 1
# ctest keeps its logs in the folder it is pointed at; the tests it lists are the build's.
mkdir "$tmp/ctest" && echo "subdirs(\"$build\")" >"$tmp/ctest/CTestTestfile.cmake" || exit 1

as=()
user=$(id -un)
if ((EUID == 0)) && id nobody >/dev/null 2>&1; then
  if setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
    test -r "$build/CTestTestfile.cmake" -a -x "$build/tests"; then
    as=(-u nobody)
    user=nobody
    chown -R nobody "$tmp"
  else
    echo "note: nobody cannot read $build: the tests run as root"
  fi
fi
chmod 555 "$closed"

env=(
  HOME="$closed/home"
  XDG_CONFIG_HOME="$closed/config" XDG_CACHE_HOME="$closed/cache" XDG_DATA_HOME="$closed/data"
  XDG_STATE_HOME="$closed/state" XDG_RUNTIME_DIR="$closed/runtime"
  XDG_CONFIG_DIRS="$closed/config-dirs" XDG_DATA_DIRS="$closed/data-dirs"
  DBUS_SESSION_BUS_ADDRESS="unix:path=$closed/bus"
  TMPDIR="$tmp"
  # LeakSanitizer stops a program's threads with ptrace, which strace holds already.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
)
calls=open,openat,openat2,creat,mkdir,mkdirat,mknod,mknodat,rename,renameat,renameat2,link,linkat
calls+=,symlink,symlinkat,unlink,unlinkat,rmdir,truncate,chmod,fchmodat,chown,lchown,fchownat
calls+=,utime,utimes,utimensat,futimesat,bind,setxattr,lsetxattr,removexattr,lremovexattr,chdir
calls=$(sed -E "s/[a-z0-9]+/?&/g" <<<"$calls") # those of them this machine has
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}

echo "running the other tests as $user, HOME=$closed/home, TMPDIR=$tmp"
"$strace" -ff -y -qq --seccomp-bpf -e trace="$calls" -o "$traces/t" "${as[@]}" \
  env "${env[@]}" "$ctest" --test-dir "$tmp/ctest" -E '^(Environment|Install)\.' -j "$jobs" \
  --output-on-failure >"$folder/ctest.log" 2>&1
status=$?
grep -E 'tests passed|Total Test time' "$folder/ctest.log"
if ((status != 0)); then
  cat "$folder/ctest.log"
  echo "FAIL: the tests do not pass as $user with HOME and the XDG folders closed to writing"
  exit 1
fi

# Every path that the traced calls made, changed or removed, outside the build tree and the
# temporary folder.
"$python" - "$traces" "$build" "$tmp" <<'EOF'
import os, re, sys

traces, build, tmp = sys.argv[1:4]
allowed = [build, tmp, "/proc", "/sys", "/dev"]
not_allowed = ["/dev/shm", "/dev/mqueue"]
# Made and removed again by the X server and the D-Bus daemon, at places of their own.
transient = re.compile(r"^(/tmp/\.X11-unix(/X\d+)?|/tmp/\.t?X\d+-lock|/tmp/dbus-\w+"
                       r"|(/tmp|/var/lib/xkb)/server-\d+\.xkm)$")

WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
# For each call: the (folder argument, path argument) pairs it writes; a folder of None is the
# current folder, a path of None is the folder argument's own file.
WRITES = {
    "open": [(None, 0)], "creat": [(None, 0)], "openat": [(0, 1)], "openat2": [(0, 1)],
    "mkdir": [(None, 0)], "mkdirat": [(0, 1)], "mknod": [(None, 0)], "mknodat": [(0, 1)],
    "rename": [(None, 0), (None, 1)], "renameat": [(0, 1), (2, 3)],
    "renameat2": [(0, 1), (2, 3)], "link": [(None, 1)], "linkat": [(2, 3)],
    "symlink": [(None, 1)], "symlinkat": [(1, 2)], "unlink": [(None, 0)],
    "unlinkat": [(0, 1)], "rmdir": [(None, 0)], "truncate": [(None, 0)], "chmod": [(None, 0)],
    "fchmodat": [(0, 1)], "chown": [(None, 0)], "lchown": [(None, 0)], "fchownat": [(0, 1)],
    "utime": [(None, 0)], "utimes": [(None, 0)], "utimensat": [(0, 1)], "futimesat": [(0, 1)],
    "setxattr": [(None, 0)], "lsetxattr": [(None, 0)], "removexattr": [(None, 0)],
    "lremovexattr": [(None, 0)],
}
MAKES = {"mkdir", "mkdirat", "mknod", "mknodat", "link", "linkat", "symlink", "symlinkat", "bind"}
REMOVES = {"unlink", "unlinkat", "rmdir", "rename", "renameat", "renameat2"}


def split_args(text):
    """The top-level arguments of a call, as strace prints them."""
    args, depth, quoted, start, i = [], 0, False, 0, 0
    while i < len(text):
        c = text[i]
        if quoted:
            if c == "\\":
                i += 1
            elif c == '"':
                quoted = False
        elif c == '"':
            quoted = True
        elif c in "{[(":
            depth += 1
        elif c in "}])":
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[start:i].strip())
            start = i + 1
        i += 1
    args.append(text[start:].strip())
    return args


def unquote(s):
    m = re.match(r'^"(.*)"(\.\.\.)?$', s, re.S)
    if not m:
        return None
    return m.group(1).encode("latin-1", "backslashreplace").decode("unicode_escape") \
        .encode("latin-1").decode("utf-8", "replace")


def fd_path(s):
    m = re.match(r"^(?:AT_FDCWD|-?\d+)<(.*)>$", s, re.S)
    return m.group(1) if m else None


def inside(path, folders):
    return any(path == f or path.startswith(f.rstrip("/") + "/") for f in folders)


found, made, removed = {}, {}, set()
for name in os.listdir(traces):
    cwd = None
    with open(os.path.join(traces, name), encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.match(r"^(\w+)\((.*)\)\s+= (.*)$", line.rstrip("\n"), re.S)
            if not m:
                continue
            call, args, result = m.group(1), split_args(m.group(2)), m.group(3)
            for a in args[:1]:
                if a.startswith("AT_FDCWD<"):
                    cwd = fd_path(a)
            if call == "chdir":
                if result.startswith("0"):
                    target = unquote(args[0]) or ""
                    cwd = os.path.normpath(os.path.join(cwd or "/", target))
                continue
            if call in ("open", "openat", "openat2"):
                flags = args[1] if call == "open" else args[2]
                if not WRITE_FLAGS.search(flags):
                    continue
            pairs = WRITES.get(call, [])
            paths = []
            if call == "bind":
                p = re.search(r'sun_path="((?:[^"\\]|\\.)*)"', args[1] if len(args) > 1 else "")
                if p and not p.group(1).startswith("@"):
                    paths.append(unquote('"' + p.group(1) + '"'))
            for folder_arg, path_arg in pairs:
                if path_arg >= len(args):
                    continue
                path = unquote(args[path_arg])
                base = cwd if folder_arg is None else fd_path(args[folder_arg])
                if path is None:  # NULL: the folder argument's own file
                    path = base
                elif not path.startswith("/"):
                    path = os.path.join(base, path) if base else "?/" + path
                if path:
                    paths.append(path)
            # A folder, link or socket that is there already: nothing changed.
            if call in MAKES and "EEXIST" in result:
                continue
            for path in paths:
                path = os.path.normpath(path)
                if inside(path, allowed) and not inside(path, not_allowed):
                    continue
                if transient.match(path):
                    if call in REMOVES and not result.startswith("-1"):
                        removed.add(path)
                    else:
                        made.setdefault(path, line.strip())
                    continue
                found.setdefault(path, line.strip())

kept = {p: l for p, l in made.items() if p not in removed and not p.endswith(".X11-unix")}
for path, line in sorted({**found, **kept}.items()):
    print(f"written outside the build tree and the temporary folder: {path}\n    {line}")
if found or kept:
    print("FAIL: the tests write outside the build tree and their temporary folder")
    sys.exit(1)
print("nothing written outside the build tree and the temporary folder")
EOF
