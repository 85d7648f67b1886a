#ifndef UTILLECTURE_H
#define UTILLECTURE_H

// The command-file reader: records of the command file and of the files it includes,
// choice of the main file at start-up, restart file and its index, output files of a
// run, visualisation command file, keyword parameters on the current record.
//
// One reader exists per run; it owns every stream it opens. Not reentrant: each new
// record replaces ligne_filtree and flot_donnee for every reader.

#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "containers/Contient.h"

class UtilLecture
{
 public:
  // ---- exceptions -----------------------------------------------------------------

  // Low-level record failure: 1 end of the file being read, -1 read error.
  class ErrNouvelEnreg
  {
   public:
    explicit ErrNouvelEnreg(int c) : code(c) {}
    int code;
  };
  // Record failure seen by the readers: 1 end of the main file (all data read), -1 read error,
  // -2 read error whose message already names the file, the line and what is wrong (the run
  // stops without asking about the data read).
  class ErrNouvelleDonnee
  {
   public:
    explicit ErrNouvelleDonnee(int c) : code(c) {}
    int code;
  };
  // Low-level failure on the visualisation command file: 1 end of file, -1 read error.
  class ErrNouvelEnregCVisu
  {
   public:
    explicit ErrNouvelEnregCVisu(int c) : code(c) {}
    int code;
  };
  // Failure on the visualisation command file: 1 end of file, -1 read error,
  // 0 cannot be opened for reading, 10 can be neither opened nor created for writing.
  class ErrNouvelleDonneeCVisu
  {
   public:
    explicit ErrNouvelleDonneeCVisu(int c) : code(c) {}
    int code;
  };

  // One entry of the stack of open command files.
  class PointFich
  {
   public:
    // Entry below (not owned), stream to return to (not owned), name of the file.
    PointFich(PointFich* prec, std::ifstream* retour, const std::string& n);
    PointFich* precedent;        // entry of the including file; null for the main file (not owned)
    std::string nom;             // name of the file of this entry
    std::string chemin;          // canonical path of the file, to refuse an include cycle
                                 // (empty when it cannot be resolved)
    std::ifstream* flot_retour;  // stream made current again when this file is left; for the
                                 // main file its own stream (owned by the reader, not by the entry)
    int numero_ligne;            // physical lines read so far from this file
  };

  // One entry of the index of the restart file; compared by increment number only.
  class Position_BI
  {
   public:
    Position_BI(std::streampos p, int n);
    std::streampos posi;  // where the search for the increment's header starts
    int incre;            // increment number
    bool operator==(const Position_BI& a) const { return incre == a.incre; }
    bool operator<(const Position_BI& a) const { return incre < a.incre; }
    bool operator>(const Position_BI& a) const { return incre > a.incre; }
  };

  // ---- construction, start-up --------------------------------------------------------

  // Chooses the mode and the root name from the command line or the console, writes
  // "ancienNom" and prepares the record buffers.
  UtilLecture(int argc, char const** argv);
  // Closes every file still open.
  ~UtilLecture();
  UtilLecture(const UtilLecture&) = delete;
  UtilLecture& operator=(const UtilLecture&) = delete;

  // Mode chosen: 0 command file, 1 restart file, -11 building of a command file,
  // -12 XML schema, -100 unusable command line.
  int Lec_ent_info() const { return lec_ent_info; }
  // True when the mode is -100 because the command line was misused (an option without
  // its file, an unknown option) or gave nothing and the console no answer; false after
  // "-h" and in every other mode.
  bool Ligne_de_commande_fautive() const { return ligne_de_commande_fautive; }
  // Reads the command line; true when it settled the mode (a mode or -100).
  bool EntreeParArgument(int argc, char const** argv);
  // Console dialogue choosing the mode and the root name; ancien/existe: remembered name.
  void EntreeInteractive(std::string& ancien, bool& existe);
  // Opens the main file of the mode chosen; returns the mode.
  int OuvrirFichier();
  // The command file being built (mode -11), null otherwise; owned by the reader.
  std::ofstream* Commande_pointInfo() { return sort_point_info.get(); }
  // The XML schema being written (mode -12), null otherwise; owned by the reader.
  std::ofstream* ShemaXML() { return sort_schema_xml.get(); }
  // Closes the command file being built; a failed write stops the run naming the file.
  void fermeture_pointInfo();
  // Closes the XML schema file; a failed write stops the run naming the file.
  void fermetureSchemaXML();
  // Opens <root>.copie for writing.
  void OuvrirCopie();
  // Closes the copy file.
  void FermerCopie();

  // ---- records of the command file ---------------------------------------------------

  // Next record, following include records; throws ErrNouvelleDonnee (code 1 at the end of
  // the main file, unless that end reads as the end marker, see below).
  void NouvelleDonnee();
  // With oui, the end of the main file is handed once as the record "_fin_point_info_"
  // (then ErrNouvelleDonnee(1)), so that a section cut by it keeps its records: the
  // reading of a calculation's command file. Off by default.
  void Fin_fichier_comme_fin_point_info(bool oui) { fin_comme_marqueur = oui; }
  // Next record, '<' being an ordinary character; throws ErrNouvelleDonnee.
  void NouvelleDonneeSansInf();
  // True when the current record is the end of the main file read as "_fin_point_info_".
  bool Fin_fichier_principal() const { return fin_marquee; }
  // Rebuilds flot_donnee over the current record, to read it again from its start.
  void FlotDebutDonnee();
  // Assembles the next record of the file being read into ligne_filtree; throws ErrNouvelEnreg.
  void Nouvel_enreg();
  // Opens the named file and makes it the file being read.
  void NouveauFichier(const char* nom);
  // Leaves the file being read; fin = 1 when it is the main file (then nothing is closed).
  void FermetureFichier(int& fin);
  // Closes and reopens the file being read at the same position, to see appended text.
  void Raffraichir_pointInfo();
  // Reads records until one contains the text.
  void Cherche(const char* texte);
  // Prints the reader's state after the message.
  void MessageBuffer(const std::string& message);
  // Name of the command file being read, and the number of the last line read from it (0
  // when none is open): where the current record ends.
  const std::string& Nom_fichier_courant() const { return nom_fichier_courant; }
  int Numero_ligne_courante() const { return fichier_courant != nullptr ? fichier_courant->numero_ligne : 0; }
  // Number of command files open, the main one included: it falls when an included file
  // has been read to its end.
  int Nb_fichiers_ouverts() const
  {
    int n = 0;
    for (const PointFich* f = fichier_courant; f != nullptr; f = f->precedent)
      ++n;
    return n;
  }
  // Prints a read-error report for the exception and the message.
  void ErreurLecture(const ErrNouvelleDonnee& e, const std::string& message);
  // Prints the current record and an end of line.
  void AfficheEnreg() const;
  // Root name of the main command file (without ".info"); valid while the reader lives.
  const char* RacineNom() const;

  // ---- user constants ------------------------------------------------------------------

  // Next word of the record stream as a real: a number, or the name of a user constant
  // ("C__..."), whose value is taken; contexte locates the reading in the messages. An
  // unknown constant, or one that is not a real, stops the run.
  double lect_avec_const_double_utilisateur(const std::string& contexte) const;
  // Console dialogue changing the value of a user constant; every refusal leaves it as it was.
  static void Modif_interactive_constante_utilisateur();

  // ---- restart file <racine>.BI and its index <racine>.PI ----------------------------------

  // "lecture": opens the restart file for reading and loads or rebuilds the index;
  // "ecriture": opens the restart file and the index for writing; anything else: nothing.
  void Ouverture_base_info(const std::string& mode);
  // Closes the restart file; after writing, writes the index file (only when this opening
  // recorded an increment). A failed write of either stops the run naming the file.
  void Fermeture_base_info();
  // The restart input (opened for reading first when needed); owned by the reader.
  std::ifstream* Ent_BI();
  // The restart output (opened for writing first when needed); owned by the reader.
  std::ofstream* Sort_BI();
  // Sort_BI(), then moves its write position to posi.
  void Sort_BI_Positionnement_offset(const std::streampos& posi);
  // Positions the input just after the header of increment n; false when it cannot. An
  // index that does not lead to that header is rebuilt from the restart file first.
  bool Positionnement_base_info(int n);
  // The name of the restart file, and the increments its index lists ("aucun" when none).
  std::string Nom_BI() const { return racine + ".BI"; }
  std::string Increments_sauvegardes() const;
  // The header line of the record the last positioning found.
  const std::string& Entete_base_info() const { return entete_BI; }
  // The words of the lines just before and after that header; the first is empty when the
  // position fell inside the line before.
  const std::pair<std::string, std::string>& Separateurs_base_info() const { return separateurs_BI; }
  // Positions the input after the header of the next increment; its number in n and its
  // recorded offset in posi; false and n = -1 when there is none.
  bool Increment_suivant_base_info(std::streampos& posi, int& n);
  // Records the current write position of the output as the position of increment n.
  void Enregistrement_position_increment_base_info(int n);
  // The records of the increment last recorded are all written: flushes the restart file
  // and rewrites the index file, so that a run ended at any later moment leaves an index
  // that matches the restart file. A failed write stops the run naming the file.
  void Validation_increment_base_info();
  // The records of the increment last recorded could not all be written: its entry leaves
  // the index. Nothing is done after Validation_increment_base_info.
  void Abandon_increment_base_info();
  // Index position of increment n, or the position -1 when n is not in the index.
  std::streampos OffsetPosition(int n) const;
  // Numbers of the index entries, in index order.
  std::list<int> Liste_increment() const;

  // ---- output files of a run -----------------------------------------------------------

  void Ouverture_fichier_temps_cpu();           // opens <R>_temps.cpu unless open
  void Ouverture_fichier_principal_vrml();      // opens <R>_princ.wrl unless open
  void Ouverture_fichier_legende_vrml();        // opens <R>_legende.wrl unless open
  void Ouverture_fichier_principal_maple();     // opens <R>_princ.maple unless open
  void Ouverture_fichier_principal_geomview();  // opens <R>_princ.oogl unless open
  void Ouverture_fichier_legende_geomview();    // opens <R>_legende.oogl unless open
  void Ouverture_fichier_initial_Gid();         // opens <R>_Gid.msh unless open
  void Ouverture_fichier_resultat_Gid();        // opens <R>_Gid.res unless open
  void Ouverture_fichier_initial_Gmsh();        // opens <R>_Gmsh.msh unless open
  // Makes sure the directory <R>_Gmsh exists.
  void CreationRepertoireResultat();
  // Opens the Gmsh result file of each name that has none yet, in list order.
  void Ouverture_fichier_resultat_Gmsh(const std::list<std::string>& noms);
  // The same for one name.
  void Ouverture_fichier_resultat_Gmsh(const std::string& nom);

  void Fermeture_fichier_temps_cpu();           // closes the CPU-time file when open
  void Fermeture_fichier_principal_vrml();      // closes the main VRML file when open
  void Fermeture_fichier_legende_vrml();        // closes the VRML legend file when open
  void Fermeture_fichier_principal_maple();     // closes the main maple file when open
  void Fermeture_fichier_principal_geomview();  // closes the main geomview file when open
  void Fermeture_fichier_legende_geomview();    // closes the geomview legend file when open
  void Fermeture_fichier_initial_Gid();         // closes the GiD mesh file when open
  void Fermeture_fichier_resultat_Gid();        // closes the GiD result file when open
  void Fermeture_fichier_initial_Gmsh();        // closes the initial Gmsh file when open
  // Closes the Gmsh result file of that name and forgets the name.
  void Fermeture_fichier_resultat_Gmsh(const std::string& nom);
  // Closes every Gmsh result file and forgets every name.
  void Fermeture_TousLesFichiersResultats_Gmsh();

  // Streams of the output files, null when not open; owned by the reader, valid until
  // the matching closing.
  std::ofstream* Sort_temps_cpu() { return sort_temps_cpu.flot.get(); }
  std::ofstream* Sort_princ_vrml() { return sort_princ_vrml.flot.get(); }
  std::ofstream* Sort_legende_vrml() { return sort_legende_vrml.flot.get(); }
  std::ofstream* Sort_princ_maple() { return sort_princ_maple.flot.get(); }
  std::ofstream* Sort_princ_geomview() { return sort_princ_geomview.flot.get(); }
  std::ofstream* Sort_legende_geomview() { return sort_legende_geomview.flot.get(); }
  std::ofstream* Sort_initial_Gid() { return sort_initial_Gid.flot.get(); }
  std::ofstream* Sort_resultat_Gid() { return sort_resultat_Gid.flot.get(); }
  std::ofstream* Sort_initial_Gmsh() { return sort_initial_Gmsh.flot.get(); }
  // True when the GiD result file is open.
  bool Existe_resultat_Gid() const { return sort_resultat_Gid.flot != nullptr; }
  // Quantity names of the open Gmsh result files, in the order of opening.
  const std::list<std::string>& Noms_base_fichiers_gmsh() const { return noms_base_fichiers_gmsh; }
  // Stream of the Gmsh result file of that quantity; stops the run when there is none.
  std::ofstream* Sort_resultat_Gmsh(const std::string& nom);
  // Flushes every output file of the visualisation that is open; a failed write stops
  // the run naming the file.
  void Verif_fichiers_sortie();
  // Closes every file still open (the restart file and its index included) without
  // stopping the run: a failed write prints its message naming the file. False when one
  // failed. The destructor does the same.
  bool Fermeture_fichiers_sans_arret();
  // Step of the next set of values of view vue in the Gmsh result stream flot: 0 for the
  // first, then 1, 2... in writing order, counted from the opening of the file, so that a
  // view holds no step without values whatever the increments drawn.
  int Pas_suivant_vue_Gmsh(const std::ostream& flot, const std::string& vue);

  // ---- visualisation command file <racine_visu>.CVisu -----------------------------------------

  // "lecture" or "ecriture"; anything else does nothing. Throws ErrNouvelleDonneeCVisu(0 or 10).
  void Ouverture_CommandeVisu(const std::string& mode);
  // Closes the input, then the output, whichever is open.
  void Fermeture_CommandeVisu();
  // Closes the file and changes the root of the visualisation files (asked when empty).
  void Changement_NomCVisu(const std::string& nom);
  // The input (opened for reading first when needed); owned by the reader.
  std::ifstream* Ent_CommandeVisu();
  // The output (opened for writing first when needed); owned by the reader.
  std::ofstream* Sort_CommandeVisu();
  // Reads the next record into ligne_filtree_CVisu; throws ErrNouvelEnregCVisu.
  void Nouvel_enregCvisu();
  // Next record and its stream; throws ErrNouvelleDonneeCVisu.
  void NouvelleDonneeCVisu();
  // Reads the file from its start up to the first record containing motcle; true when found.
  bool PositionEtExisteCVisu(const std::string& motcle);
  // Root of the visualisation files.
  const std::string& Racine_visu() const { return racine_visu; }
  // Line of the file (1 for its first) of the current record, of the line that could not
  // be read, or the last line once the end of the file is met; 0 before any reading.
  int Num_ligne_CVisu() const { return num_ligne_CVisu; }
  // An order of the file that cannot be read: the first one met since the last
  // Efface_erreur_CVisu is kept, with the line of the current record; the caller decides
  // whether the run goes on.
  void Erreur_ordre_CVisu(const std::string& ordre);
  void Efface_erreur_CVisu();
  // True when an order was kept; its line and its name.
  bool Erreur_CVisu() const { return erreur_CVisu; }
  int Ligne_erreur_CVisu() const { return ligne_erreur_CVisu; }
  const std::string& Ordre_erreur_CVisu() const { return ordre_erreur_CVisu; }

  // ---- keyword parameters on the current record ---------------------------------------------

  // Optional "mot_cle value" (integer); false and param = val_defaut when absent. With a
  // range (min < max), a value out of it, or missing or no number, stops the run naming the
  // file and the line; without one the caller checks the stream.
  bool Lecture_un_parametre_int(int val_defaut, const std::string& nom_appelant, int min, int max,
                                std::string& mot_cle, int& param) const;
  // Optional "mot_cle value" (real); false and param = val_defaut when absent; the range
  // (min < max) as for the integer.
  bool Lecture_un_parametre_double(double val_defaut, const std::string& nom_appelant, double min,
                                   double max, const std::string& mot_cle, double& param) const;
  // Compulsory keyword, read from the record stream.
  bool Lecture_et_verif_mot_cle(const std::string& nom_appelant, const std::string& mot_cle) const;
  // Compulsory keyword followed by a word, returned in chaine.
  bool Lecture_mot_cle_et_string(const std::string& nom_appelant, const std::string& mot_cle,
                                 std::string& chaine) const;
  // The record is read up to its end: a word left on the record stream stops the run,
  // naming that word, what was read before it (apres) and the file and line of the record.
  void Fin_enregistrement(const std::string& apres) const;

  // ---- data members -------------------------------------------------------------------

  std::string ligne_filtree;  // current record handed to the readers (at most 2499 characters)
  const int taille_ligne;     // line limit: 2500, terminating zero included
  std::unique_ptr<std::istringstream> flot_donnee;  // stream over ligne_filtree (owned)

 private:
  std::unique_ptr<std::ofstream> sort_copie;  // the copy file <root>.copie (owned)

 public:
  std::string ligne_filtree_CVisu;  // current record of the visualisation command file
  std::unique_ptr<std::istringstream> flot_donnee_CVisu;  // stream over ligne_filtree_CVisu (owned)
  const std::streampos debut_BI;    // where a new calculation starts writing the restart file: 0

 private:
  std::string racine;                       // root name of the main file, without ".info"
  std::ifstream* flot_fichier;              // file now being read; owned (with the stack's streams)
  std::unique_ptr<std::ofstream> sort_point_info;  // command file being built (owned)
  std::unique_ptr<std::ofstream> sort_schema_xml;  // XML schema being written (owned)
  std::string ligne_non_filtree;            // last physical line read, as read
  std::string ligne_jointe;                 // record being assembled from continued lines
  std::string nom_fichier_courant;          // name of the file now being read
  int lec_ent_info;                         // mode chosen, -10 before the choice
  bool ligne_de_commande_fautive;           // mode -100 after a misuse of the command line

  // An output file and the name it was opened under (racine_visu may change meanwhile).
  struct FluxSortie
  {
    std::unique_ptr<std::ofstream> flot;  // the file, null when closed (owned)
    std::string nom;                      // its name
  };

  std::unique_ptr<std::ifstream> ent_BI;    // restart file open for reading (owned)
  std::unique_ptr<std::ofstream> sort_BI;   // restart file open for writing (owned)
  std::unique_ptr<std::ifstream> ent_PI;    // index file open for reading (owned)
  std::unique_ptr<std::ofstream> sort_PI;   // index file open for writing (owned)

  bool index_a_ecrire;        // an increment was recorded since the restart file was opened for writing
  bool increment_non_valide;  // the last increment recorded is not yet validated

  FluxSortie sort_temps_cpu;         // CPU-time file
  FluxSortie sort_princ_vrml;        // main VRML file
  FluxSortie sort_legende_vrml;      // VRML legend file
  FluxSortie sort_princ_maple;       // main maple file
  FluxSortie sort_princ_geomview;    // main geomview file
  FluxSortie sort_legende_geomview;  // geomview legend file
  FluxSortie sort_initial_Gid;       // GiD mesh file
  FluxSortie sort_resultat_Gid;      // GiD result file
  FluxSortie sort_initial_Gmsh;      // initial Gmsh mesh file
  std::map<std::string, FluxSortie> sort_resultat_Gmsh;  // Gmsh results by quantity
  std::list<std::string> noms_base_fichiers_gmsh;        // quantities of the open Gmsh results
  // next step of each view of each Gmsh result stream, dropped when the stream closes
  std::map<std::pair<const std::ostream*, std::string>, int> pas_vues_Gmsh;

  std::unique_ptr<std::ifstream> ent_CVisu;   // visualisation command file open for reading (owned)
  std::unique_ptr<std::ofstream> sort_CVisu;  // visualisation command file open for writing (owned)
  std::string ligne_non_filtree_CVisu;        // last physical line read from it, as read
  int nb_lignes_lues_CVisu = 0;               // physical lines read since its start
  int num_ligne_CVisu = 0;                    // line of the current record
  bool erreur_CVisu = false;                  // an order could not be read
  int ligne_erreur_CVisu = 0;                 // line of the first order that could not be read
  std::string ordre_erreur_CVisu;             // and its name
  std::string racine_visu;                    // root of the visualisation files

  int increment_courant;                 // increment at which the restart input stands
  std::string entete_BI;                 // header line of the record found by the last positioning
  std::pair<std::string, std::string> separateurs_BI;  // words of the lines before and after it ("" unknown)
  std::list<Position_BI> liste_posi_BI;  // index of the saved increments

  PointFich* fichier_courant;  // top of the stack of open command files (owned)
  bool fin_comme_marqueur = false;  // the end of the main file reads as "_fin_point_info_"
  bool fin_marquee = false;         // the end of the main file was last handed so

  // Reads and filters lines into ligne_filtree; sans_inf: '<' is ordinary text.
  void LectureDonnee(bool sans_inf);
  // Why a record cannot be read.
  enum CauseErreurLecture { LIGNE_TROP_LONGUE, ENREG_TROP_LONG, FICHIER_ILLISIBLE };
  // Prints the read error naming the file being read and its line.
  void MessageErreurLecture(CauseErreurLecture cause) const;
  // Stops the run when the named file is already open in the chain of includes.
  void RefuseInclusionCyclique(const std::string& nom, const std::string& chemin) const;
  // Builds a new flot_donnee over ligne_filtree.
  void ReconstruireFlotDonnee();
  // Leaves every open command file and releases the streams of the stack.
  void LibererPile();
  // Writes the index in its file format on the stream.
  void EcritureIndex(std::ostream& sort) const;
  // Reads the index file already open in ent_PI; false when it is unusable.
  bool LectureIndex(const std::string& nomPI);
  // Positions the input at the indexed place of increment n; true when the first header
  // met from there is that increment's.
  bool Cherche_entete_base_info(int n);
  // Opens one output file of the run (truncated) unless it is open.
  void OuvertureSortie(FluxSortie& f, const char* suffixe, const char* label);
  // Closes one output file when open; arret: a failed write stops the run, otherwise it
  // is only reported. False when it failed.
  static bool FermetureSortie(FluxSortie& f, bool arret);
  // Closes the restart file (and writes the index when due); arret as above.
  bool FermetureBaseInfo(bool arret);
  // Writes the index into <racine>.PI through a temporary file renamed over it, so that
  // the index file is never seen half written. False (after a message, with the label for
  // a file that cannot be created) when it cannot be written; never stops the run.
  bool EcritureFichierIndex(const char* label) const;
  // Closes the command file being built or the XML schema; arret as above.
  bool FermetureCommande(std::unique_ptr<std::ofstream>& flot, const char* suffixe, bool arret);
  // Drops the step counts of the views of a Gmsh result stream.
  void Oublie_pas_Gmsh(const std::ostream* flot);
};

// Writes "incre_posi_(nb_et_posi): " incre " " posi (no end of line).
std::ostream& operator<<(std::ostream& sort, const UtilLecture::Position_BI& a);
// Reads an entry; a wrong label stops the run.
std::istream& operator>>(std::istream& ent, UtilLecture::Position_BI& a);

// True when the current record of the reader holds mot.
inline bool Contient(const UtilLecture& e, const char* mot) { return Contient(e.ligne_filtree, mot); }
inline bool Contient(const UtilLecture* e, const char* mot) { return Contient(e->ligne_filtree, mot); }

#endif
