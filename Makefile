# `make play` sets up, builds and plays; `make test` sets up, builds and runs every test.
JOBS ?= $(shell nproc)

.PHONY: play test deps release debug bench fuzz balance clean

deps:
	@bash scripts/install-deps.sh

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

# Builds the game alone, quietly: the compiler's output goes to a file and shows only on failure.
play: deps
	@cmake --preset release >/dev/null
	@echo "vexo: building the game (release); compiler output in build/release/build.log"
	@cmake --build --preset release -j $(JOBS) --target vexo >build/release/build.log 2>&1 || \
		{ tail -n 40 build/release/build.log; echo "vexo: the build failed; see build/release/build.log"; exit 1; }
	@bash scripts/play.sh build/release/vexo

test: debug
	@ctest --preset debug -j $(JOBS)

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
