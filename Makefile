# The README's commands: `make run` and `make test`. Each installs the Debian packages it misses
# first, with apt-get, which needs root or sudo. Plain `make` lists the targets.
JOBS ?= $(shell nproc)
# The builds' own makes say nothing of the folders they enter.
MAKEFLAGS += --no-print-directory
.DEFAULT_GOAL := help

# What a desktop session gives its programs, and Qt looks for (it warns without it): a runtime
# folder of the user's own. Here, where the session has none, one in the build folder.
ifeq ($(XDG_RUNTIME_DIR),)
export XDG_RUNTIME_DIR := $(CURDIR)/build/runtime
endif
runtime_dir = @mkdir -p -m 700 $(XDG_RUNTIME_DIR)

.PHONY: help run test artwork references bench format clean

help:
	@echo "make run      install what building and running the program needs, build the program"
	@echo "              alone and start it (with no display: on a virtual one, keeping a"
	@echo "              screenshot in build/screenshot.png)"
	@echo "make test     install what the tests need, build everything and run the tests twice:"
	@echo "              in the dev preset, then under the sanitizers (asan preset); then build"
	@echo "              as a Debian packager does, checking that nothing warns (debian preset)"
	@echo "make artwork  redraw every picture and icon into assets/ from the drawing's geometry"
	@echo "make references"
	@echo "              take the reference pictures of the windows anew into tests/references/,"
	@echo "              after a deliberate change of the look"
	@echo "make bench    measure the start and what user events cost (optimised build)"
	@echo "make format   install clang-format and lay out the C++ sources with it"
	@echo "make clean    remove build/"
	@echo "Installing packages needs root or sudo."

run:
	@bash scripts/install-deps.sh run
	$(runtime_dir)
	@cmake --preset run >/dev/null
	@cmake --build --preset run -j $(JOBS)
	@bash scripts/run.sh build/run/obturance

test:
	@bash scripts/install-deps.sh test
	$(runtime_dir)
	@bash scripts/build_and_test.sh $(JOBS) dev asan debian

artwork:
	@bash scripts/install-deps.sh test
	$(runtime_dir)
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target obturance_artwork
	@build/dev/tools/artwork/obturance_artwork assets

# Each test of the reference pictures writes the picture it takes where its reference differs or
# is missing; the folder keeps only the pictures that some test takes. Qt's offscreen platform
# warns at every window raised: not shown.
references:
	@bash scripts/install-deps.sh test
	$(runtime_dir)
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target view_tests hidpi_view_tests
	@for tests in build/dev/tests/view_tests build/dev/tests/hidpi/hidpi_view_tests; do \
	  OBTURANCE_WRITE_REFERENCES=1 QT_LOGGING_RULES='default.warning=false' \
	    $$tests --gtest_filter='*ReferencePicture*' --gtest_brief=1 || exit 1; \
	done

bench:
	@bash scripts/install-deps.sh test
	$(runtime_dir)
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target obturance_bench
	@bash bench/run.sh build/release

format:
	@bash scripts/install-deps.sh format
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
