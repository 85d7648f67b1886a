#include "frame/ScrutationLecture.h"

namespace {
// Constant-initialised: usable before main and from any unit.
FonctionScrutation fonction_scrutation = nullptr;
}

void DefinirScrutationLecture(FonctionScrutation f) { fonction_scrutation = f; }

FonctionScrutation ScrutationLecture() { return fonction_scrutation; }
