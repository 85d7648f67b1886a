# Korvel++ top-level commands.
#   make test   install what is missing, check the layers of src/, build with sanitizers and
#               run the unit tests (under another OpenBLAS kernel than the one in force,
#               scripts/noyaux-blas --autre), the manual's examples and the cases labelled
#               sanitise; then build KVpp again optimised, with no sanitizer (build-unitaires/),
#               and run there the cases labelled optimise (the longest, and the tables of which
#               the sanitized stage runs a subset), under that other kernel
#   make build  optimised build without sanitizers
#   make run    optimised build, then the example examples/cantilever run in run/cantilever/
JOBS ?= $(shell nproc)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps test build run clean

deps:
	@./scripts/install-deps

build: deps
	cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF
	cmake --build build-release -j $(JOBS)

# Both builds compile each folder in one batch, the cheapest build from cold (a change then
# recompiles its whole folder). The unit tests run once, in the sanitized build, with an
# older OpenBLAS kernel, so that a comparison whose tolerance holds on one kernel's digits
# only fails there. The second build makes KVpp alone, the library at -O2 without debug
# information (its cases run in half the time they take at -O1, for half as much again of
# the library's compile time); its run takes the longest cases and the tables whole (under
# the sanitizers some run a subset of their rows), with that older kernel too.
test: deps
	./scripts/check-layers
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_UNITY_BATCH=1000
	cmake --build build -j $(JOBS)
	noyau=$$(./scripts/noyaux-blas --autre) && echo "OPENBLAS_CORETYPE=$$noyau" && \
	  cd build && OPENBLAS_CORETYPE=$$noyau ctest -L unitaires --output-on-failure -j $(JOBS) < /dev/null
	cd build && ctest -L 'doc|sanitise' --output-on-failure -j $(JOBS) < /dev/null
	cmake -S . -B build-unitaires -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
	      -DKV_SANITIZE=OFF -DKV_UNITY_BATCH=1000
	cmake --build build-unitaires -j $(JOBS) --target KVpp
	noyau=$$(./scripts/noyaux-blas --autre) && echo "OPENBLAS_CORETYPE=$$noyau" && \
	  cd build-unitaires && OPENBLAS_CORETYPE=$$noyau ctest -L optimise --output-on-failure \
	    -j $(JOBS) < /dev/null

# The example runs in a fresh folder holding a copy of its files, with no console input.
run: build
	rm -rf run/cantilever
	mkdir -p run/cantilever
	cp examples/cantilever/poutre.info examples/cantilever/poutre.kor \
	   examples/cantilever/poutre.lis examples/cantilever/poutre.CVisu run/cantilever/
	cd run/cantilever && ../../build-release/KVpp -f poutre < /dev/null
	@echo
	@echo "The example has run in run/cantilever/. Open with Gmsh:"
	@echo "  gmsh run/cantilever/poutre_Gmsh.msh run/cantilever/poutre_Gmsh/*.pos"
	@echo "    (mesh, deformed shape 'deplace', displacements X1 X2 X3, stresses SIG11 SIG13,"
	@echo "     von Mises stress)"
	@echo "Text results: run/cantilever/poutre1_dpl.points (displacements of the nodes),"
	@echo "  poutre.res (strains and stresses at the integration points), poutre.reac (reactions)."

clean:
	rm -rf build build-release build-unitaires run
