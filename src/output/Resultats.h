#ifndef RESULTATS_H
#define RESULTATS_H

// The result manager of a calculation: the requests of the `resultats` section, the
// automatic end-of-run listing files, the eigenpairs of a linear buckling calculation
// until they are written, the echo flag of the data read, and its restart block.

#include <iosfwd>
#include <list>
#include <memory>
#include <string>

#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "numerics/LesValVecPropres.h"

class UtilLecture;
class LesReferences;
class LesMaillages;
class LesCondLim;
class LesContacts;
class ParaGlob;

class Resultats
{
 public:
  explicit Resultats(UtilLecture* ent);
  Resultats(const Resultats&) = delete;
  Resultats& operator=(const Resultats&) = delete;
  ~Resultats();

  // Reads the `resultats` section; the requests are appended to those already held.
  void Lecture(LesReferences* lesRef);
  // Prints the parameters on standard output.
  void Affiche() const;
  // Echo of the data read.
  bool Copie() const { return copie; }
  // Whether the last reading of the section ended on the end of the command file.
  bool Fin_de_fichier_lue() const { return fin_de_fichier_lue; }
  // True when no end-of-run file is to be written.
  bool Pas_de_sortie_finale() const { return pas_de_sortie_finale; }
  // The integration-point regions, in the order read.
  const std::list<BlocDdlLim<BlocGen> >& Liste_region() const { return liste_region; }
  // The eigenpair store, filled by assignment by the buckling calculation.
  LesValVecPropres* VeaPropre() { return &valVecPropres; }

  // Console dialogue of the command-file builder: writes a result section into the command
  // file being built (the short form, or regions of chosen references and quantities).
  void Info_commande_Resultats();

  // Restart block; cas 1: full record, cas 2: record of a saved increment.
  void Ecri_result_base_info(std::ostream& sort, int cas) const;
  void Lect_result_base_info(std::istream& ent, int cas);

  // ---- end-of-run files, named from the command file's root name
  // State of the calculation whose files SortieInfo writes next: non_abouti when it ended
  // before its end of loading, its meshes then holding the state at time temps, increment
  // increment, short of tempsfin, the final time of the calculation run (under combiner,
  // that of the combination, not of its last part). The listing files then begin with a
  // comment line giving these; the
  // column tables, which have no place to say it, are not written and those of an earlier
  // run are removed, so that no file looks like the answer of the calculation.
  void Etat_du_calcul(bool non_abouti, double temps, int increment, double tempsfin);
  void SortieInfo(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                  LesContacts* lesContacts);
  void PointsDintegration(LesMaillages* lesMail, LesReferences* lesRef);
  // The block of one element in the .res; an element whose quantities cannot be computed
  // is counted in elements_en_echec and named, and the others are written.
  void SortieElement(std::ostream& sort, LesMaillages* lesMail, int num_mail, int num_elem,
                     Tableau<std::string>& grandeurs);
  // Once the files are written: a run with elements in failure stops on an error.
  void Fin_si_elements_en_echec();
  void SortieNoeuds(LesMaillages* lesMail, LesReferences* lesRef);
  void SortieReactions(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim);
  void SortieContacts(LesContacts* lesContacts);
  void SortieFlamb();
  void SortieDeformee(LesMaillages* lesMail, LesReferences* lesRef, ParaGlob* paraGlob);
  // Boundary elements of each mesh (<root><i>_front.faces) and, for line boundaries, the
  // same walked along the boundary from the first one (<root><i>_frOrdre.faces).
  void SortieFrontieres(LesMaillages* lesMail);
  // stress and error tables, one file of each kind per mesh
  void SortieElemenContrainte(LesMaillages* lesMail, ParaGlob* paraGlob);
  void SortieNoeudContaintes(LesMaillages* lesMail, LesReferences* lesRef, ParaGlob* paraGlob);
  void SortieNoeudErreur(LesMaillages* lesMail, LesReferences* lesRef, ParaGlob* paraGlob);
  void SortieElemErreur(LesMaillages* lesMail, LesReferences* lesRef, ParaGlob* paraGlob);

  // The nine quantities a region may name, in the builder's order.
  static const Tableau<std::string>& Grandeurs_possibles();

 private:
  // Reads one POINTS_INTEGRATION region from the current record.
  void Lecture_region(LesReferences& lesRef);
  // The root name made safe as a file-name prefix (no directory climbing, no control
  // character), followed by suffixe.
  std::string NomFichier(const std::string& suffixe) const;
  // The comment line of a calculation not reached at the head of a listing file.
  void Entete_etat(std::ostream& sort) const;
  // Removes the column tables of every mesh left by an earlier run.
  void Retire_tableaux(const LesMaillages& lesMail) const;

  UtilLecture* utilLecture;                     // the command-file reader (not owned)
  std::list<BlocDdlLim<BlocGen> > liste_region;  // integration-point regions; empty: everything
  bool copie;                                   // echo of the data read
  bool pas_de_sortie_finale;                    // no end-of-run file when true
  bool fin_de_fichier_lue = false;              // the section ended on the end of the file
  LesValVecPropres valVecPropres;               // eigenpairs of a buckling calculation
  bool calcul_non_abouti = false;               // the calculation ended before its end of loading
  int elements_en_echec = 0;                    // elements of the .res whose quantities failed
  double temps_etat = 0.;                       // time of the state then held
  int increment_etat = 0;                       // and its increment
  double tempsfin_etat = 0.;                    // the final time the calculation was asked
  // text of the element being written to the .res, its room kept from one element to the
  // next (owned, made on first use)
  std::unique_ptr<std::stringstream> bloc_element;
};

#endif
