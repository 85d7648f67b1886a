#ifndef PARAGLOB_H
#define PARAGLOB_H

// Global parameters of the run.
//
// One instance per run, reachable through ParaGlob::param; the simple parameters are
// class-wide, so that they are usable before and without the instance. The instance
// installs the interrupt handler of the run (see frame/Handler_signal.h).

#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enums/EnumLangue.h"
#include "enums/EnumSousTypeCalcul.h"
#include "enums/EnumTypeCalcul.h"
#include "enums/Enum_GrandeurGlobale.h"

class ParaAlgoControle;
class TypeQuelconque;
class UtilLecture;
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
  // Reads a label and a language name ("FRANCAIS" or "ENGLISH"; another word stops the run).
  static void Lecture_Langue(std::istream& ent);
  // Writes "\n langue  " and the language name followed by a blank.
  static void Sortie_Langue(std::ostream& sort);
  // Version read from the last input file (empty when none was read).
  static std::string NbVersionsurfichier() { return Version_sur_fichier(); }
  // True for an axisymmetric problem; once raised, the flag stays up for the run.
  static bool AxiSymetrie() { return geometrie_axisymetrique; }
  static void Change_en_AxiSymetrie() { geometrie_axisymetrique = true; }
  // Time variables of the running calculation (null before the first control
  // parameters exist); not owned.
  static VariablesTemps* Variables_de_temps() { return tempo; }
  // Keeps the address of the given time variables and returns them.
  static VariablesTemps& Init_temps(VariablesTemps& temps);
  // One value per global quantity identifier, for update in place.
  static std::vector<double>& Mise_a_jour_Grandeurs_globales();

  // ---- restore hook, for tests and for a new run in the same process
  // Gives the class-wide parameters their start values again (dimension 1, French,
  // print level 2, default digits, no time variables, no version read, global values at
  // zero) and lowers the axisymmetry flag. The instance, if any, is left as it is.
  static void Reinitialise_parametres_de_classe();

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

  // Reads the calculation-type section; without "TYPE_DE_CALCUL" on the current record,
  // a message and nothing read.
  void LecTypeCalcul(UtilLecture& lec);
  // Calculation type through the builder dialogue, or def_schema_xml in the schema mode.
  void Info_commande_TypeCalcul(UtilLecture& lec);
  // Main calculation type, its activation flag, the sub-types and their flags.
  EnumTypeCalcul TypeCalcul_maitre() const { return typeDeCalcul; }
  bool Avec_typeDeCalcul() const { return avec_typeDeCalcul; }
  const std::list<EnumSousTypeCalcul>& LesSousTypesDeCalcul() const { return soustypeDeCalcul; }
  const std::list<bool>& Avec_soustypeDeCalcul() const { return avec_soustypeDeCalcul; }
  // True when t is the main type and its flag or b is true.
  bool TypeCalcul_principal(EnumTypeCalcul t, bool b) const;
  // True when s is listed with a true flag.
  bool SousTypeCalcul(EnumSousTypeCalcul s) const;
  // Prints the type and the sub-types on standard output.
  void AfficheTypeEtSousTypes() const;

  // Restart record (cas 1 only; other cas write and read nothing).
  void Ecriture_base_info(std::ostream& sort, const int cas) const;
  void Lecture_base_info(std::istream& entr, const int cas);

  // ------------------------------------------------- consultable global quantities
  // Registers a copy of the TypeQuelconque q points to; a key already registered with
  // the same kind of value is left as it is, with another kind the run stops.
  void Ajout_grandeur_consultable(void* q, Enum_GrandeurGlobale g);
  void Ajout_grandeur_consultable(void* q, const std::string& nom);
  // The registered quantity, null when absent; a name beginning with "VR_" is a relay,
  // refreshed here. Valid as long as the instance, also after a removal.
  const TypeQuelconque* GrandeurGlobal(Enum_GrandeurGlobale g) const;
  const TypeQuelconque* GrandeurGlobal(const std::string& nom);
  // The relay of that name after refreshing its value, null when it cannot be refreshed.
  const TypeQuelconque* GrandeurGlobal_relaie(const std::string& nom);
  // The registered quantity for update in place; an absent key stops the run.
  TypeQuelconque* Mise_a_jour_grandeur_consultable(Enum_GrandeurGlobale g);
  TypeQuelconque* Mise_a_jour_grandeur_consultable(const std::string& nom);
  // Sets the value of a registered scalar-double quantity; absent, or of another kind of
  // value, stops the run.
  void Mise_a_jour_grandeur_consultable_Scalaire_double(Enum_GrandeurGlobale g, const double& x);
  void Mise_a_jour_grandeur_consultable_Scalaire_double(const std::string& nom, const double& x);
  // Takes an entry out of its registry (pointers handed out stay valid); absent stops.
  void Suppression_grandeur_consultable(Enum_GrandeurGlobale g);
  void Suppression_grandeur_consultable(const std::string& nom);
  // Lists the registered names.
  std::ostream& Affiche_GrandeurGlobal(std::ostream& sort) const;
  // Empties liste, then appends the identifier names and the string keys.
  void Recup_list_GrandeurGlobal(std::list<std::string>& liste) const;
  // Copies the current time of the time variables into temps_courant.
  void Mise_a_jour_TEMPS_COURANT();

  // State of the reading of the command file: -1 until the main reading ends, then 0,
  // then one more per record of a secondary reading.
  int EtatDeLaLecturePointInfo() const { return etatDeLaLecturePointInfo; }
  void ChangeEtatDeLaLecturePointInfo(int etat) { etatDeLaLecturePointInfo = etat; }
  // Request for a secondary reading (positive: requested), set by the interrupt menu.
  int EtatDemandeLectureSecondaireInPointInfo() const { return demandeLectureSecondaire; }
  void ChangeDemandeLectureSecondaireInPointInfo(int demande) { demandeLectureSecondaire = demande; }
  // Console dialogue changing the value of a user constant (see UtilLecture).
  void Modif_interactive_constante_utilisateur();

 private:
  // Installs Handler_signal for SIGINT and SIGTERM.
  void Installe_handler();
  // Tensor components for a dimension.
  static int NbComposantes(int d);
  // Version read from the last input file, built on first use.
  static std::string& Version_sur_fichier();
  // Registers temps_courant and keeps the address of its double.
  void Enregistre_temps_courant();
  // Frees the registered copies: identifiers first, then names, then removed ones.
  void Detruit_grandeurs();

  static int dimensionPb;                 // 1 at start
  static int nbComposantesTenseur;        // 1 at start
  static EnumLangue langueKV;             // language of the messages
  static int nivImpression;               // 2 at start
  static int nb_diggit_double_calcul;     // 17 at start
  static int nb_diggit_double_graphique;  // 12 at start
  static int nb_diggit_double_ecran;      // 8 at start
  static VariablesTemps* tempo;           // time variables of ParaAlgoControle; not owned
  static bool geometrie_axisymetrique;    // false at start

  std::map<Enum_GrandeurGlobale, std::unique_ptr<TypeQuelconque> > listegrandeurs;  // by identifier (owned copies)
  std::map<std::string, std::unique_ptr<TypeQuelconque> > listegrandeurs_par_string;  // by name (owned copies)
  double* pt_temps_courant;               // value of temps_courant inside its copy; not owned
  std::list<std::unique_ptr<TypeQuelconque> > grandeurs_retirees;  // removed copies, kept alive (owned)
  int chdimensionPb;                      // 1 once the dimension has been changed
  EnumTypeCalcul typeDeCalcul;            // main calculation type
  std::list<EnumSousTypeCalcul> soustypeDeCalcul;  // sub-types, in order
  bool avec_typeDeCalcul;                 // activation of the main calculation
  std::list<bool> avec_soustypeDeCalcul;  // activation of each sub-type
  ParaAlgoControle* paraAlgoControle;     // active control parameters; not owned
  int etatDeLaLecturePointInfo;           // -1 at construction
  int demandeLectureSecondaire;           // 0 at construction
};

#endif
