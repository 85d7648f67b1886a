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

// Writes the creation text of g (nothing for a Grandeur_defaut), the text from which the
// factory above re-creates an equal value. A class without a creation text (the table of
// values of any kind) stops the run.
void EcritureGrandeurPourLectureAvecCreation(std::ostream& sort, const TypeQuelconque::Grandeur& g);

#endif
