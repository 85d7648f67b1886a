#ifndef PARAGLOB_H
#define PARAGLOB_H

// Global parameters of the run.
//
// One instance per run, reachable through ParaGlob::param; the simple parameters are
// class-wide, so that they are usable before and without the instance. The instance
// installs the interrupt handler of the run (see frame/Handler_signal.h).

#include <iosfwd>
#include <string>
#include <vector>

#include "enums/EnumLangue.h"

class ParaAlgoControle;
class VariablesTemps;

class ParaGlob
{
 public:
  // The single instance (null before the first construction and after its destruction);
  // not owned: the project driver owns it.
  static ParaGlob* param;

  // ------------------------------------------------------------ class-wide parameters
  // Space dimension of the problem (1, 2 or 3).
  static int Dimension() { return dimensionPb; }
  // Stored components of a symmetric second-order tensor: 1, 3 or 6.
  static int NbCompTens() { return nbComposantesTenseur; }
  // Global print level, 0 to 10.
  static int NiveauImpression() { return nivImpression; }
  // Significant digits of reals written to computation files (restart and data files).
  static int NbdigdoCA() { return nb_diggit_double_calcul; }
  // Significant digits of reals written to graphics files.
  static int NbdigdoGR() { return nb_diggit_double_graphique; }
  // Significant digits of reals written to the screen.
  static int NbdigdoEC() { return nb_diggit_double_ecran; }
  // True when the messages of the run are printed in French.
  static bool Francais() { return langueKV == FRANCAIS; }
  // True when the messages of the run are printed in English.
  static bool Anglais() { return langueKV == ENGLISH; }
  // Version of the program.
  static std::string NbVersion();
  // Writes "\n version  " and the version, on standard output or on sort.
  static void Sortie_Version();
  static void Sortie_Version(std::ostream& sort);
  // Reads a label and the version of an input file; returns that version.
  static std::string Lecture_Version(std::istream& ent);
  // Version read from the last input file (empty when none was read).
  static std::string NbVersionsurfichier() { return Version_sur_fichier(); }
  // True for an axisymmetric problem; the flag is raised once and never reset.
  static bool AxiSymetrie() { return geometrie_axisymetrique; }
  static void Change_en_AxiSymetrie() { geometrie_axisymetrique = true; }
  // Time variables of the running calculation (null before the first control
  // parameters exist); not owned.
  static VariablesTemps* Variables_de_temps() { return tempo; }
  // Keeps the address of the given time variables and returns them.
  static VariablesTemps& Init_temps(VariablesTemps& temps);
  // One value per global quantity identifier, for update in place.
  static std::vector<double>& Mise_a_jour_Grandeurs_globales();

  // ------------------------------------------------------------ instance
  // Dimension 1.
  ParaGlob();
  // Dimension d (checked by the caller).
  explicit ParaGlob(int d);
  // Resets param when it designates this instance and restores the default dispositions
  // of SIGINT and SIGTERM.
  ~ParaGlob();
  ParaGlob(const ParaGlob&) = delete;
  ParaGlob& operator=(const ParaGlob&) = delete;

  // Changes the dimension once per instance; 1 to 3 only, otherwise a message and no
  // change.
  void ChangeDimension(int d);
  // Print level clamped to 0..10.
  void Change_niveau_impression(int n);
  // Digits for computation files (cas 1), graphics files (2) or the screen (3); n <= 0
  // or another cas stops the run.
  void Change_Nb_diggit_double(int cas, int n);

  // Active control parameters of the running algorithm (null when none); not owned.
  ParaAlgoControle* ParaAlgoControleActifs() { return paraAlgoControle; }
  ParaAlgoControle* ParaAlgoContActifs() { return paraAlgoControle; }
  // Stores p only.
  void ChangeParaAlgoControleActifs(ParaAlgoControle* p) { paraAlgoControle = p; }
  // Stores the address of p and takes the time bounds of its own time variables.
  void Change_ParaAlgoControle(ParaAlgoControle& p);

  // State of the reading of the command file: -1 until the main reading ends, then 0,
  // then one more per record of a secondary reading.
  int EtatDeLaLecturePointInfo() const { return etatDeLaLecturePointInfo; }
  void ChangeEtatDeLaLecturePointInfo(int etat) { etatDeLaLecturePointInfo = etat; }
  // Request for a secondary reading (positive: requested), set by the interrupt menu.
  int EtatDemandeLectureSecondaireInPointInfo() const { return demandeLectureSecondaire; }
  void ChangeDemandeLectureSecondaireInPointInfo(int demande) { demandeLectureSecondaire = demande; }

 private:
  // Installs Handler_signal for SIGINT and SIGTERM.
  void Installe_handler();
  // Tensor components for a dimension.
  static int NbComposantes(int d);
  static std::string& Version_sur_fichier();

  static int dimensionPb;                 // 1 at start
  static int nbComposantesTenseur;        // 1 at start
  static EnumLangue langueKV;             // language of the messages
  static int nivImpression;               // 2 at start
  static int nb_diggit_double_calcul;     // 17 at start
  static int nb_diggit_double_graphique;  // 12 at start
  static int nb_diggit_double_ecran;      // 8 at start
  static VariablesTemps* tempo;           // time variables of ParaAlgoControle; not owned
  static bool geometrie_axisymetrique;    // false at start

  int chdimensionPb;                      // 1 once the dimension has been changed
  ParaAlgoControle* paraAlgoControle;     // active control parameters; not owned
  int etatDeLaLecturePointInfo;           // -1 at construction
  int demandeLectureSecondaire;           // 0 at construction
};

#endif
