# `make play` sets up, builds and plays; `make test` sets up, builds and runs every test.
# Both keep the compiler's output in the build folder's build.log and show it only on failure.
# `make play ARGS="--data-dir /tmp/d --scene Game"` passes options to the game.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test deps release debug bench fuzz balance clean

deps:
	@bash scripts/install-deps.sh

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

# build-quietly PRESET TARGET WHAT: builds with the compiler's output kept in the tree's log.
define build-quietly
	@cmake --preset $(1) >/dev/null
	@echo "vexo: building $(3) ($(1)); compiler output in build/$(1)/build.log"
	@cmake --build --preset $(1) -j $(JOBS) $(2) >build/$(1)/build.log 2>&1 || \
		{ tail -n 40 build/$(1)/build.log; echo "vexo: the build failed; see build/$(1)/build.log"; exit 1; }
endef

# Builds the game alone.
play: deps
	$(call build-quietly,release,--target vexo,the game)
	@bash scripts/play.sh build/release/vexo $(ARGS)

test: deps
	$(call build-quietly,debug,,the game and the tests)
	@python3 scripts/run-tests.py build/debug $(JOBS)

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

# The progression run: bots play the campaign (3 policies x 5 seeds, all 60 stages) through the
# release game, write build/balance/attempts.csv and the curves in docs/balance/, and print the
# targets with what was measured. Debian's Python, for its matplotlib.
PYTHON ?= $(shell test -x /usr/bin/python3 && echo /usr/bin/python3 || echo python3)
balance: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target vexo
	@$(PYTHON) scripts/balance.py --jobs $(JOBS)

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

clean:
	@rm -rf build
