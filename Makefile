# Korvel++ top-level commands.
#   make test   install what is missing, check the layers of src/, build with sanitizers,
#               run every test
#   make build  optimised build without sanitizers
JOBS ?= $(shell nproc)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps test build clean

deps:
	@./scripts/install-deps

build: deps
	cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF
	cmake --build build-release -j $(JOBS)

test: deps
	./scripts/check-layers
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS) < /dev/null

clean:
	rm -rf build build-release
