#ifndef ALGORIFLAMBLINEAIRE_H
#define ALGORIFLAMBLINEAIRE_H

// Linear buckling: static implicit increments up to the end of the load schedule, then,
// at the state reached, the initial stiffness K and the geometric stiffness KG of the
// elements and the first eigenpairs of K x = lambda KG x. The eigenvalues are the
// critical load factors of the loads applied (KG is assembled with the sign that makes
// a compressed structure buckle at a positive factor); the pairs go to the result
// manager, which writes them into the .flamb file.
//
// The two parameters live in the base's table of the calculation type: entry 1 the
// method (only 1 exists), entry 2 the number of eigenvalues (truncated when used).
// The class is no sub-algorithm of a chained calculation: InitAlgorithme, CalEquilibre
// and FinCalcul do nothing, MiseAJourAlgo stops the run.

#include <iosfwd>
#include <list>

#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class AlgoriFlambLineaire : public Algori
{
 public:
  // Must not be used: message and Sortie(1).
  AlgoriFlambLineaire();
  // Reads the parameters (command file), writes their template (command-file builder)
  // or does nothing (XML schema), after the reader's mode; another mode stops.
  AlgoriFlambLineaire(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                      const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Copies the base and its parameters; no matrix, empty vectors.
  AlgoriFlambLineaire(const AlgoriFlambLineaire& algo);
  AlgoriFlambLineaire& operator=(const AlgoriFlambLineaire&) = delete;
  ~AlgoriFlambLineaire() override;

  Algori* New_idem(const Algori* algo) const override;
  // The whole calculation: static increments, then the eigenpairs handed to resultats.
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                      VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                      Resultats*) override
  {
  }
  // Stops the run: the class cannot resume.
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>*) override
  {
  }
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  // Nothing in the schema.
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  // Case 1: "methode_et_nbDeValeurPropre= " and the two values; other cases nothing.
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  // Case 1: the two values when disponible, else 1 and 0; other cases nothing.
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;

  // Method and number of eigenvalues asked for.
  double Methode() const { return *methode; }
  double Nb_valeur_propre() const { return *nb_valeur_propre; }

 protected:
  double* methode = nullptr;           // entry 1 of paraTypeCalcul
  double* nb_valeur_propre = nullptr;  // entry 2 of paraTypeCalcul
  Tableau<Mat_abstraite*> tab_mato;    // global matrices chosen by Execution (owned)
  Mat_abstraite* mato = nullptr;       // entry 1 of tab_mato: the stiffness
  Vecteur vglobin, vglobex, vglobaal;  // internal forces, external loads, right-hand side
  Assemblage* assembleur = nullptr;    // assembler of the positions (owned); built by Execution

 private:
  // The two parameters with their defaults (1, 0) when the table does not hold them yet.
  void Pointe_parametres();
  void Libere_matrices();
};

#endif
