# Set-up, build, play, tests and benchmarks. Every target bootstraps first, so
# a fresh Debian 12 machine needs nothing but `make play` or `make test`.

JOBS := $(shell nproc 2>/dev/null || echo 4)
RELEASE := -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
SANITIZED := -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFIGHTLAYER_SANITIZE=ON -DFIGHTLAYER_WERROR=ON
# A sanitizer report ends the test with its stack.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all bootstrap build play test bench

all: build

bootstrap:
	bash tools/bootstrap.sh

build: bootstrap
	cmake $(RELEASE)
	cmake --build build

# The demo game of scenes/ in the console.
play: build
	./build/app/fightlayer

# Warnings as errors; every test, then every test again under ASan and UBSan.
test: bootstrap
	cmake $(RELEASE) -DFIGHTLAYER_WERROR=ON
	cmake --build build
	cd build && ctest --output-on-failure -j$(JOBS)
	cmake $(SANITIZED)
	cmake --build build-asan
	cd build-asan && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

bench: build
	@set -e; for b in build/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$b"; "$$b"; fi; \
	done
