#ifndef GESTIONVISUMINIMAL_H
#define GESTIONVISUMINIMAL_H

// Common frame of the output managers that this build offers only as a shell: the
// manager keeps the increment lists it is given, recognises its own block of the
// visualisation command file (.CVisu) and reads past it, and draws nothing. With
// "annonce" set, meeting the block prints that the format is not available in this build.

#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "output/OrdreVisu.h"

class Charge;
class DiversStockage;
class LesCondLim;
class LesContacts;
class LesLoisDeComp;
class LesMaillages;
class LesReferences;
class ParaGlob;
class Resultats;
class TypeQuelconque;
class UtilLecture;

class GestionVisuMinimal
{
 public:
  // format: name of the format in the messages; debut/fin: keywords of its .CVisu block;
  // ent: the command-file reader (not owned, may be null); annonce: print the
  // "not available" message when the block is met.
  GestionVisuMinimal(const std::string& format, const std::string& debut, const std::string& fin,
                     UtilLecture* ent, bool annonce);
  GestionVisuMinimal(const GestionVisuMinimal&) = default;
  GestionVisuMinimal& operator=(const GestionVisuMinimal&) = default;
  virtual ~GestionVisuMinimal() = default;

  // Keeps the increments available in the restart file.
  void List_increment_disponible(std::list<int>& list_incre);
  // Keeps the number of meshes available.
  void List_maillage_disponible(int nb_maille) { nb_maillages = nb_maille; }
  // Console form: nothing can be drawn, the first and last available increments are taken.
  const std::list<int>& List_balaie_init();
  // Imposes the list of increments.
  const std::list<int>& List_balaie_init(const std::list<int>& list_impose);
  // Increments to draw (the list chosen by List_balaie_init).
  const std::list<int>& List_balaie() const { return list_balaie; }
  // Nothing to prepare.
  void Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*,
                      Charge*, LesCondLim*, LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre, int,
                      const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&, bool)
  {
  }
  // Console menu: says that the format draws nothing here and answers -1 (menu ended).
  int OrdresPossible();
  // No file of the format is written.
  void Contexte_debut_visualisation() {}
  void Contexte_fin_visualisation() {}
  void Visu(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
            LesCondLim*, LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre, int,
            const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
  {
  }
  // When the current .CVisu record opens the block of the format, reads past its end
  // keyword and moves to the next record; otherwise does nothing. The block is never
  // validated. End of file inside the block passes the reader's exception on.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc);
  // Writes nothing: a block that cannot be read back would only be noise.
  void Ecriture_parametres_OrdreVisu(UtilLecture&) {}

  // Number of times the block was met (for the callers' reports and the tests).
  int Nb_blocs_lus() const { return nb_blocs_lus; }

 protected:
  std::string nom_format;          // name of the format in the messages
  std::string mot_debut, mot_fin;  // keywords of the .CVisu block
  UtilLecture* entreePrinc;        // command-file reader; not owned, may be null
  bool annonce_indisponible;       // print the "not available" message
  std::list<int> list_incre;       // increments available
  std::list<int> list_balaie;      // increments chosen to draw
  int nb_maillages = 0;            // meshes available
  int nb_blocs_lus = 0;            // blocks of the format read past
};

#endif
