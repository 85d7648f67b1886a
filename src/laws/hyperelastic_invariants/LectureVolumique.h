#ifndef LECTUREVOLUMIQUE_H
#define LECTUREVOLUMIQUE_H

// What the readers of the purely volumetric invariant laws (IsoHyperBulk3,
// IsoHyperBulk_gene) share beyond the family base's options: the check that no word of the
// law is left on the current record, and the help lines on the family's options.

#include <initializer_list>
#include <iosfwd>

class UtilLecture;

class LectureVolumique
{
 public:
  // A word of mots still unread on the current record is a reading error naming it
  // (message, MessageBuffer, ErrNouvelleDonnee(-1)); the record is not consumed.
  static void Verifie_mots_restants(UtilLecture* entreePrinc, const char* nom_classe,
                                    std::initializer_list<const char*> mots);
  // The commented lines of the help template on the family's options.
  static void Info_options_famille(std::ostream& sort);
};

#endif
