#ifndef ALGORIFLAMBLINEAIRE_H
#define ALGORIFLAMBLINEAIRE_H

// Linear buckling: static implicit increments up to the end of the load schedule, then,
// at the state reached, the initial stiffness K and the geometric stiffness KG of the
// elements and the first eigenpairs of K x = lambda KG x (subspace iteration, K
// factorised once), sorted by increasing |lambda|. The eigenvalues are the critical load
// factors of the loads applied (KG is assembled with the sign that makes a compressed
// structure buckle at a positive factor); the pairs go to the result manager, which
// writes them into the .flamb file. A singular stiffness, an iterative solve that does
// not converge, an eigenvalue not converged or fewer modes than asked is reported and
// marks the calculation as not achieved; the modes converged are still written.
// The linear conditions are imposed in both phases: by change of frame in each static
// iteration, and in the eigenvalue problem on K and KG alike, their eliminated unknowns
// removed as the blocked ones; the eigenvectors are brought back to the initial unknowns.
//
// The two parameters live in the base's table of the calculation type: entry 1 the
// method (only 1 exists), entry 2 the number of eigenvalues, a whole number from 1 to
// the largest int checked at reading (the block PARA_TYPE_DE_CALCUL is required); no
// more are sought than the degrees of freedom of the problem, nor than a working storage
// of 1 GiB holds.
// The class is no sub-algorithm of a chained calculation: InitAlgorithme, CalEquilibre
// and FinCalcul do nothing, MiseAJourAlgo stops the run.

#include <iosfwd>
#include <list>
#include <memory>

#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"
#include "numerics/VeurPropre.h"

class MatBand;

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
  // Case 1: the two values when disponible (the number checked as at reading), else 1
  // and 0; other cases nothing.
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;

  // Method and number of eigenvalues asked for.
  double Methode() const { return *methode; }
  double Nb_valeur_propre() const { return *nb_valeur_propre; }
  // The stiffness and the geometric stiffness of the last eigenvalue problem, boundary
  // conditions imposed, in the unknowns of the linear conditions (null before it); valid
  // until the next Execution.
  const Mat_abstraite* Raideur_flambement() const { return (mat_geom != nullptr) ? mato : nullptr; }
  const Mat_abstraite* Raideur_geometrique() const;

 protected:
  double* methode = nullptr;           // entry 1 of paraTypeCalcul
  double* nb_valeur_propre = nullptr;  // entry 2 of paraTypeCalcul
  Tableau<Mat_abstraite*> tab_mato;    // global matrices chosen by Execution (owned)
  Mat_abstraite* mato = nullptr;       // entry 1 of tab_mato: the stiffness
  Vecteur vglobin, vglobex, vglobaal;  // internal forces, external loads, right-hand side
  Assemblage* assembleur = nullptr;    // assembler of the positions (owned); built by Execution
  std::unique_ptr<MatBand> mat_geom;   // geometric stiffness of the eigenvalue problem (owned)

 private:
  // The two parameters with their defaults (1, 0) when the table does not hold them yet.
  void Pointe_parametres();
  void Libere_matrices();
  // The asked eigenpairs of K phi = lambda KG phi (boundary conditions imposed; echelle the
  // size of the stiffness terms), sorted; a failure, an eigenvalue not converged or fewer
  // modes than asked is reported and marks the calculation as not achieved.
  Tableau<VeurPropre> Valeurs_propres(const Mat_abstraite& K, const Mat_abstraite& KG, double echelle);
};

#endif
