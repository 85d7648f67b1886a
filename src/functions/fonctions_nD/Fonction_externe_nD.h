#ifndef FONCTION_EXTERNE_ND_H
#define FONCTION_EXTERNE_ND_H

// Multi-variable function computed by an outside program (kind FONCTION_EXTERNE_ND).
//
// Each evaluation writes the call parameters (the local arguments, then the enumerated
// and the named global variables) as one binary request on the pipe
// <name>_envoi_Kv.FIFO, then reads the values from one binary reply on the pipe
// <name>_reception_Kv.FIFO; both pipes are relative to the working directory and their
// names are formed once, from the name given to the constructor. The process waits in
// the exchange until the outside program has answered, or until an interrupt (SIGINT,
// SIGTERM) is recorded for the next polling point. At most 115 call parameters and 115
// values. A failed exchange (refused pipe, peer gone, reply cut short, values not
// finite, wait interrupted) prints its messages and throws ErrCalculFct_nD; the previous
// values are kept.
// Copies share the pipes of their source.

#include <iosfwd>
#include <string>

#include "containers/Tableau.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/Tab_car_double_int.h"
#include "frame/Tube_nomme.h"

class Fonction_externe_nD : public Fonction_nD
{
 public:
  // Empty function named nom; usable once its reader or its restart reader has run.
  explicit Fonction_externe_nD(const std::string& nom = "_");
  // The three argument tables taken as they are and m return values; the call
  // parameters are sized, the pipes are not prepared. m outside 1..115 or more than 115
  // parameters stops the run.
  Fonction_externe_nD(const std::string& nom, const Tableau<std::string>& nom_variables,
                      const Tableau<Enum_GrandeurGlobale>& enu_variables_globale,
                      const Tableau<std::string>& nom_variables_globales, int m);
  Fonction_externe_nD(const Fonction_externe_nD& Co);
  // Copy from a function that must be of this kind (another kind stops the run).
  explicit Fonction_externe_nD(const Fonction_nD& Co);
  // The pipes stay in the file system.
  ~Fonction_externe_nD() override;
  Fonction_externe_nD& operator=(const Fonction_externe_nD& a);

  // ---- operations of Fonction_nD
  Fonction_nD& operator=(const Fonction_nD& a) override;
  void Affiche(int niveau = 0) const override;
  bool Complet_Fonction(bool affichage = true) const override;
  int NbComposante() const override { return valeurs_retour.Taille(); }
  void LectDonnParticulieres_Fonction_nD(const std::string& nom, UtilLecture* entreePrinc) override;
  // Moves local names that have become global quantities, then sizes the call parameters.
  bool Mise_a_jour_variables_globales() override;
  void Info_commande_Fonctions_nD(UtilLecture& entreePrinc) override;
  Tableau<double>* Valeur_FnD_interne(Tableau<double>* xi) override;
  Tableau<double>* Valeur_pour_variables_globales_interne() override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  // Writes nothing.
  void SchemaXML_Fonctions_nD(std::ostream& sort, Enum_IO_XML enu) override;

  // ---- pipes
  // Makes sure both pipes exist as private FIFOs (created with mode 0600); a name that
  // cannot make a pipe's file name, or a file of another sort or owner in a pipe's
  // place, stops the run.
  void InitialisationPipesNommes();
  // Names of the send and reception pipes.
  const std::string& Envoi() const { return envoi.Chemin(); }
  const std::string& Reception() const { return reception.Chemin(); }
  // Suffixes of the two pipe names.
  static const char* Suffixe_envoi() { return "_envoi_Kv.FIFO"; }
  static const char* Suffixe_reception() { return "_reception_Kv.FIFO"; }

 protected:
  // Writes the request (tab_fVal) on the send pipe; a failure prints and throws ErrCalculFct_nD.
  void EcritureDonneesPipe();
  // Reads the reply into t_car_x_n; a failure prints and throws ErrCalculFct_nD.
  void LectureResultatsPipe();

 private:
  Tube_nomme envoi;                 // send pipe: the name followed by "_envoi_Kv.FIFO"
  Tube_nomme reception;             // reception pipe: the name followed by "_reception_Kv.FIFO"
  Tab_car_double_int t_car_x_n;     // one request before it is written, one reply after it is read
  Tableau<double> tab_fVal;         // call parameters: locals, enumerated globals, named globals
  Tableau<double> valeurs_retour;   // values of the function (m of them)
  bool tubes_admissibles;           // the stem of the pipe names keeps to the allowed characters

  // One exchange of tab_fVal, shared by the two entries (entree names the entry in the
  // messages): checks the counts against the record and the stem of the pipe names,
  // writes, reads, and takes the reply into valeurs_retour only when all its values are
  // finite. Returns valeurs_retour; a failure throws ErrCalculFct_nD.
  Tableau<double>* Echange(const char* entree);
  // Sizes tab_fVal to the locals and globals.
  void Dimensionne_parametres();
  // Stem of the pipe names (the name given to the constructor).
  std::string Racine_tubes() const;
  // Prints the argument tables as the traces and the display do.
  void Affiche_arguments() const;
};

#endif
