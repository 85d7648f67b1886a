#ifndef PROJET_H
#define PROJET_H

// The project driver: owns every manager of a calculation for the whole run and drives
// the reading of the command file, the calculation, the end-of-run results and the
// secondary readings. main builds exactly one. Besides a calculation it can build a
// command file through a console dialogue, or write the XML schema of the command file.
// A restart asked at start-up ends the run with a message (a restart is asked by
// RESTART n in the "controle" section).

#include <iosfwd>
#include <string>

#include "containers/Tableau.h"
#include "frame/Temps_CPU_KVpp.h"

class Algori;
class Charge;
class DiversStockage;
class LesCondLim;
class LesContacts;
class LesCourbes1D;
class LesFonctions_nD;
class LesLoisDeComp;
class LesMaillages;
class LesReferences;
class ParaGlob;
class Resultats;
class UtilLecture;
class VariablesExporter;
enum EnumTypeCalcul : int;
enum Enum_IO_XML : int;

class Projet
{
 public:
  // Builds the reader from the command line, opens the main file and creates the managers
  // of the run mode chosen; mode receives "calcul_elements_finis", "def_fichier_commande",
  // "def_schema_XML" or "fin" (nothing to do).
  Projet(std::string& mode, int argc, const char** argv);
  // Deletes every manager (the global parameters last); the reader, deleted first, closes
  // the files still open.
  ~Projet();
  Projet(const Projet&) = delete;
  Projet& operator=(const Projet&) = delete;

  // ---- head of the command file (mode 0), each on the current record
  void LectureVersion();
  void LectureLangue();
  int LectureDimension();
  int LectureNiveauCommentaire();

  // ---- initialisation of a calculation described by a command file (mode 0)
  void InitEntreeFichierInfo(std::string& mode);

  // ---- command-file builder and XML schema
  // Initialisations of the two modes: the head of the new command file (user constants,
  // dimension, comment level, type of calculation) through the console, or the head of the
  // schema; then the managers.
  void InitConstructionFichierCommande(std::string& mode);
  void InitConstructionSchemaXml(std::string& mode);
  // The section menu of the builder, until "f" or "0" (or the end of the console input);
  // then the end marker, and the new command file is closed.
  void Def_fichier_commande(std::string& mode);
  // The two head questions of the builder; each writes its record into the new command file
  // and returns the value (3 after an empty answer or at the end of the console input).
  static int Info_commande_dimension(UtilLecture* entreePrinc);
  static int Info_commande_niveauCommentaire(UtilLecture* entreePrinc);
  // The six sections of the schema, then its end; the schema file is closed.
  void Def_fichier_SchemaXML(std::string& mode);
  // The keywords this build accepts, family by family, as enumerations.
  void SchemaXML_mots_cles(std::ostream& sort) const;
  static void SchemaXML_entete(UtilLecture* entreePrinc);
  static void SchemaXML_fin(UtilLecture* entreePrinc);
  // The project's own parts of a section: the dimension, and the basic types (list of
  // reals, the twelve kinds of points).
  static void SchemaXML_dim(UtilLecture* entreePrinc, Enum_IO_XML enu);
  static void SchemaXML_Type_de_base(std::ostream& sort, Enum_IO_XML enu);

  // ---- reading of the command file
  // The main reading: every manager reads its sections in a fixed order.
  void Lecture();
  // Looks for a further part ("_suite_point_info_") and reads it; true when at least one
  // of its sections was read.
  bool Lecture_secondaire();
  // After the last section of the first part: a stop when the record reached is not an end
  // of part (it was read by no section).
  void Verifie_fin_des_sections() const;
  // Whether a calculation of type t can go on with a further part.
  static bool Suite_possible(EnumTypeCalcul t);
  // The external data files declared by the algorithm.
  void LectureDonneesExternes();

  // ---- calculation, results, visualisation
  void Calcul();
  void SortieDesResultats();
  void Visualisation_interactive();
  void FermetureFichiersVisualisation();
  // Opens the CPU-time file; returns the reader that owns it.
  UtilLecture* Def_sortie_temps_cpu();
  // Writes the CPU times when the CPU-time file is open; returns the reader.
  UtilLecture* Sortie_temps_cpu();
  // Stops the counters of the algorithm and of the project.
  void Arret_du_comptage_CPU();
  // Prints every manager created so far, then ends the run through Sortie(1).
  [[noreturn]] void Affiche() const;
  // Prints every manager created so far (the echo of the data read, "COPIE").
  void Affiche_donnees() const;

  // True when the run ends at once ("fin") because the command line was misused.
  bool Usage_fautif() const;

  // ---- access for the callers and the tests
  ParaGlob* ParaGlob_projet() const { return paraGlob; }
  UtilLecture* EntreePrinc() const { return entreePrinc; }
  LesMaillages* LesMaillages_projet() const { return lesMaillages; }
  Algori* Algori_projet() const { return algori; }
  LesCondLim* LesCondLim_projet() const { return lesCondLim; }
  Charge* Charge_projet() const { return charge; }
  Resultats* Resultats_projet() const { return resultats; }
  VariablesExporter* VariablesExporter_projet() const { return varExpor; }

 private:
  // Writes the question asked after a reading error and reads the answer: true to print
  // the data read, false for a requested stop. ligne: a whole line is read (else o/n).
  bool Question_erreur_lecture(bool ligne) const;
  // Deletes every manager created (the global parameters last) and nulls the pointers.
  void Liberer();
  // Moves the reader to the next record holding a section keyword (the current one when
  // it holds one).
  void Vers_mot_cle();

  ParaGlob* paraGlob = nullptr;
  UtilLecture* entreePrinc = nullptr;
  LesMaillages* lesMaillages = nullptr;
  Algori* algori = nullptr;
  LesReferences* lesRef = nullptr;
  LesCourbes1D* lesCourbes1D = nullptr;
  LesFonctions_nD* lesFonctionsnD = nullptr;
  LesLoisDeComp* lesLoisDeComp = nullptr;
  DiversStockage* diversStockage = nullptr;
  Charge* charge = nullptr;
  LesCondLim* lesCondLim = nullptr;
  LesContacts* lesContacts = nullptr;
  Resultats* resultats = nullptr;
  VariablesExporter* varExpor = nullptr;
  // schema mode only: one algorithm of every kind, the first one being algori (owned)
  Tableau<Algori*> tabAlgo;
  Temps_CPU_KVpp tempsMiseEnDonnees;
};

#endif
