#ifndef LECTBLOCMOT_H
#define LECTBLOCMOT_H

// Reader of a keyword block of the command file: an optional "nom_mail=" with a mesh name
// and a reference on the current record, then acceptable keywords on the following records,
// up to a record holding a section keyword or one of the extra end words.

#include <string>

#include "containers/Tableau.h"
#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"

class LesReferences;
class UtilLecture;

class LectBlocmot
{
 public:
  LectBlocmot() = default;
  ~LectBlocmot() = default;

  // Reads the block from the current position of the current record. The result holds the
  // reference then the accepted keywords as names, no real, and the mesh name if given; an
  // empty record end gives BlocGen(0, 0). On return the current record is the one that ended
  // the block. An unknown reference or keyword prints its error, passes message to
  // MessageBuffer and throws UtilLecture::ErrNouvelleDonnee(-1).
  BlocDdlLim<BlocGen> Lecture(UtilLecture& entreePrinc, LesReferences& lesRef, std::string message,
                              Tableau<std::string>& mots_acceptables, Tableau<std::string>& mots_fin);
};

#endif
