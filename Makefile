# SPDX-FileCopyrightText: the Pictavo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README, plus the few helpers built on them. The real build lives in CMake.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300
PREFIX ?= /usr/local

.PHONY: run test build build-sanitize deps test-deps fuzz art sounds sheets install package screenshot bench clean

run: deps build
	./build/default/app/pictavo

# Every file's licence is stated (REUSE), then both builds' tests run.
test: test-deps build build-sanitize
	reuse lint
	ctest --preset default -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

deps:
	./scripts/install-deps

# What `deps` installs, and the servers only the tests start.
test-deps:
	./scripts/install-deps --tests

build:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)

# Each target runs FUZZ_SECONDS; what they find new is kept under build/fuzz-corpus.
fuzz: deps build-sanitize
	mkdir -p build/fuzz-corpus/record build/fuzz-corpus/kept-picture build/fuzz-corpus/saved-picture
	./build/sanitize/fuzz/fuzz_stored_record -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		build/fuzz-corpus/record fuzz/corpus/record
	./build/sanitize/fuzz/fuzz_kept_picture -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		build/fuzz-corpus/kept-picture fuzz/corpus/kept-picture
	./build/sanitize/fuzz/fuzz_saved_picture -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		build/fuzz-corpus/saved-picture fuzz/corpus/saved-picture

# Recompiles the pictures in assets/ from their SVG sources and the catalogue.
art: deps build
	./build/default/tools/artc/pictavo-art compile --catalogue assets/catalogue.tsv --art assets/art --out assets
	cmake --build --preset default -j $(JOBS)

# Makes the sounds in assets/sounds/ again from their recipes.
sounds: deps build
	./build/default/tools/sounds/pictavo-sounds assets/sounds

sheets: deps build
	./scripts/contact-sheets

# make install PREFIX=$HOME/.local for one user; DESTDIR=... stages the install for a package of your own.
install: build
	cmake --install build/default --prefix $(PREFIX)

package: deps build
	cpack --config build/default/CPackConfig.cmake -B build/package
	@ls build/package/*.deb

screenshot: deps build
	./scripts/screenshot build/default/app/pictavo docs/screenshot.png

# The benchmarks on the offscreen platform, reported as one table of targets. Their repetitions run in a random
# order, so that a machine that speeds up or slows down meanwhile weighs on every figure alike.
bench: deps build
	./build/default/bench/pictavo-bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true

clean:
	rm -rf build
