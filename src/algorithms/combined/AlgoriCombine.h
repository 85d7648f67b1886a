#ifndef ALGORICOMBINE_H
#define ALGORICOMBINE_H

// Combined calculation: a master algorithm that owns a list of sub-algorithms of any kind
// and hands the load increments to them in turn, all of them in their reading order, or
// the one a user function of global quantities chooses. All of them work on the same
// managers; what one leaves in the meshes is where the next one starts.

#include <iosfwd>
#include <list>
#include <string>

#include "algorithms/Algori.h"
#include "containers/Tableau.h"

class AlgoriCombine : public Algori
{
 public:
  // Bound of consecutive passes of the choice mode that no sub-algorithm validates.
  static constexpr int nb_max_passes_non_validees = 100;

  // Must not be used: message and Sortie(1).
  AlgoriCombine();
  // Reads the list of sub-algorithms and the master's own parameters (reading mode 0),
  // writes their template (-11), nothing (-12); any other mode stops.
  AlgoriCombine(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Clones every sub-algorithm; the looked-up functions are looked up again at the next
  // initialisation.
  AlgoriCombine(const AlgoriCombine& algo);
  AlgoriCombine& operator=(const AlgoriCombine&) = delete;
  // Deletes the sub-algorithms and the two constant functions.
  ~AlgoriCombine() override;

  Algori* New_idem(const Algori* algo) const override;
  // Master's control sections, copied into every sub-algorithm, then the blocks
  // "==PARA_SPECIFIQUE_SOUS_ALGO== n" that change sub-algorithm n only.
  void Lecture(UtilLecture& entreePrinc, ParaGlob& paraGlob, LesMaillages& lesMaillages) override;
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // Looks up and checks the three functions, initialises every sub-algorithm, then opens
  // the restart file (positioned after the increment resumed from, or with the full record
  // of increment 0).
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // The passes over the sub-algorithms until the end of loading; the table is ignored.
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  // Whether no sub-algorithm computed an increment since the restart record was read.
  bool Sans_increment_depuis_reprise() const override;
  // That of the sub-algorithm that ended the calculation.
  bool Etat_de_fin_evalue() const override;
  // The part that ended the calculation.
  void Avant_sorties_de_fin(LesMaillages*, LesReferences*, LesCondLim*, LesContacts*) override;
  void Apres_sorties_de_fin(LesMaillages*) override;
  // End through the sub-algorithm that validated last (the last one when none did).
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  // The master's report, then one section per sub-algorithm.
  void Sortie_temps_cpu(const LesCondLim& lesCondLim, const Charge& charge, const LesContacts& contact) override;
  // The master's counters, then those of every sub-algorithm.
  void Arret_du_comptage_CPU() override;
  // Names of the three functions, then each sub-algorithm's own block (full record only).
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  // The optional function names after PARA_TYPE_DE_CALCUL, then the general parameters.
  void lecture_Parametres(UtilLecture& entreePrinc) override;

  // Prints the prompt and returns false.
  bool ActionInteractiveAlgo() override;
  // Whether a calculation of this type can run as one of the list.
  static bool Sous_algo_possible(EnumTypeCalcul type);
  // The list of sub-algorithms, from "liste_algorithmes_a_combiner_" to
  // "fin_liste_algorithmes_a_combiner_"; any failure stops the run with a message.
  void Lecture_algo_interne(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                            const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Creates the constant functions 0 and 1 that are missing.
  void Creation_fct_cst();
  // Summed counters of every sub-algorithm, in the form of an incremental restart record.
  void AutreSortieTempsCPU(std::ostream& sort, const int cas) const;
  // The calculation types of the sub-algorithms in their order (owned by the caller).
  std::list<EnumTypeCalcul>* List_Sous_Algo() const;

  // ---- read access (checks and reports)
  int Nb_sous_algo() const { return tab_algo.Taille(); }
  // Sub-algorithm i, 1-based (owned by this object).
  Algori* Sous_algo(int i) const { return tab_algo(i); }
  const std::string& Nom_fct_choix_algo() const { return nom_fct_choix_algo; }
  const std::string& Nom_fct_gestion_sauvegarde() const { return nom_fct_gestion_sauvegarde; }
  const std::string& Nom_fct_gestion_sortie() const { return nom_fct_gestion_sortie; }
  // Sub-algorithm whose pass was validated last; 0 until one is.
  int Num_algo_validant() const { return num_algo_validant; }

 protected:
  Tableau<Algori*> tab_algo;                              // sub-algorithms, in reading order; owned
  std::list<std::list<EnumSousTypeCalcul>> list_sous_type;  // sub-types of each type line, newest first
  std::list<std::list<bool>> list_avec_sous_type;         // their activity flags, same order
  std::string nom_fct_choix_algo;                         // choice function; empty: none
  Fonction_nD* fct_choix_algo;                            // not owned (LesFonctions_nD); null until found
  std::string nom_fct_gestion_sauvegarde;                 // validation function; empty: none
  Fonction_nD* fct_gestion_sauvegarde;                    // not owned; null until found
  int num_algo_validant;                                  // sub-algorithm validated last; 0: none yet
  int num_algo_fin = 0;                                   // the one whose ending ended the run; 0: none yet
  std::string nom_fct_gestion_sortie;                     // exit-at-convergence function; empty: none
  Fonction_nD* fct_gestion_sortie;                        // not owned; null until found
  // the place (", fichier <f> ligne <n>") of the records of the three functions, in the
  // order choice, validation, exit; empty when not read
  std::string lieux_fct[3];
  Fonction_nD* fct_cst_0;                                 // constant 0; owned
  Fonction_nD* fct_cst_1;                                 // constant 1; owned

 private:
  // Makes the control parameters of sub-algorithm i the active ones of the program and of
  // the load manager.
  void Active_para_sous_algo(int i, ParaGlob* paraGlob, Charge* charge);
  // Looks up, by name, a function fed by global quantities only and returning one value;
  // lieu: the place of the record that names it, for the messages.
  Fonction_nD* Fonction_verifiee(const std::string& nom, const std::string& lieu, LesFonctions_nD* lesFonctionsnD,
                                 const char* role,
                                 const char* role_composantes, const char* raison_composantes) const;
  // Fills entries 1 (validation) and 2 (exit) of the piloting table for sub-algorithm i;
  // without validation function, sub-algorithm validant validates.
  void Remplit_table_pilotage(int i, int validant, Tableau<Fonction_nD*>& table) const;
  // Banner of sub-algorithm i when the display of the master's increment is due.
  void Banniere_sous_algo(int i) const;
  // The first value of f from the global quantities, truncated to an integer; a value
  // that is not finite or beyond the int range stops the run, naming the function.
  static int Valeur_entiere(Fonction_nD* f, const char* role);
};

#endif
