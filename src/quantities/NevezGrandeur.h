#ifndef NEVEZGRANDEUR_H
#define NEVEZGRANDEUR_H

// Factory of the values of typed quantities.

#include <iosfwd>

#include "enums/EnuTypeQuelParticulier.h"
#include "quantities/TypeQuelconque.h"

// A new value of the class of `code`, built from its creation text read on ent (code 1:
// a Grandeur_defaut, nothing read). The caller owns the result. A code without a class
// built from a stream stops the run.
TypeQuelconque::Grandeur* NevezGrandeurParticuliereEnLecture(EnuTypeQuelParticulier code, std::istream& ent);

#endif
