#ifndef ALGORINONDYNA_H
#define ALGORINONDYNA_H

// Static implicit calculation: load increments solved by Newton iterations on the node
// positions.

#include <iosfwd>
#include <list>

#include "Resolin/MatLapack.h"
#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class AlgoriNonDyna : public Algori
{
 public:
  AlgoriNonDyna();
  AlgoriNonDyna(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  AlgoriNonDyna(const AlgoriNonDyna& algo);
  AlgoriNonDyna& operator=(const AlgoriNonDyna&) = delete;
  ~AlgoriNonDyna() override;

  Algori* New_idem(const Algori* algo) const override;
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;

  bool ActionInteractiveAlgo() override;
  // Number handed to the output for iteration compteur of increment icharge:
  // icharge x 1000000 + compteur, the increment taken modulo 2000 so that it stays an int.
  static int Numero_sortie_iteration(int icharge, int compteur);

  // Convergence acceleration of one Newton iteration, handed the residual before the
  // solve and the Newton correction; X_t + delta_X is the current iterate. Returns
  // 0 (compteur < 1, nothing stored), 1 (vectors stored only), 2 (extrapolation rejected
  // or not applicable), 3 (residual smaller but not converged): in these cases the nodes
  // are at the current iterate and the caller adds the correction; 4: the acceleration
  // set the positions at t+dt itself.
  int AccelerationConvergence(bool affiche, const Vecteur& residu, LesMaillages* lesMail, const int& compteur,
                              const Vecteur& X_t, const Vecteur& delta_X, Charge* charge, Vecteur& vglobex,
                              Assemblage& Ass, const Vecteur& correction, LesCondLim* lesCondLim,
                              Vecteur& vglobaal, LesReferences* lesRef, Vecteur& vglobin, const Nb_assemb& cas,
                              int cas_combi_ddl, LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD);

 protected:
  int deb_newton_modifie = -1;         // first iteration (from 0) using the stored stiffness; < 0: off
  int fin_newton_modifie = -1;         // last iteration using it
  int nb_iter_NM = 3;                  // refresh period of the stored stiffness
  int deb_raideur_moyenne = -1;        // bound of the window of the averaged stiffness; < 0: off
  int fin_raideur_moyenne = -1;        // second bound of that window
  int nb_raideur_moyenne = 3;          // number of stiffnesses averaged
  int cL_a_chaque_iteration = 0;       // non-zero: imposed dofs updated at every iteration
  Assemblage* assembleur = nullptr;    // owned; created at initialisation
  int cas_combi_ddl = 0;               // combination of dofs (none here)
  int compteur = 0;                    // Newton iteration of the current increment
  bool avec_remont = false;            // a recovery to the nodes was set up
  bool brestart = false;               // a restart record was just read
  OrdreVisu::EnumTypeIncre type_incre = static_cast<OrdreVisu::EnumTypeIncre>(0);
  Vecteur vglobin, vglobex, vcontact;  // internal, external, contact forces of the iteration
  Vecteur vglobaal;                    // residual, then the correction after the solve
  Vecteur delta_X_sur_dt;              // position change of the last converged increment / dt
  Vecteur* Variation_increment_precedent() override { return &delta_X_sur_dt; }
  Vecteur forces_visco_num;            // forces of the static numerical viscosity
  Mat_abstraite* mato = nullptr;       // first entry of tab_mato
  Mat_abstraite* mato_NM = nullptr;    // first entry of tab_mato_NM
  Tableau<Mat_abstraite*> tab_mato;    // main matrix then substitutes (owned)
  Tableau<Mat_abstraite*> tab_mato_NM; // stored stiffness of modified Newton (owned)
  int iteration_facteur_NM = -1;       // iteration whose factors modified Newton reuses (-1: none)
  Tableau<Tableau<Mat_abstraite*>*> tab_raideur_moyenne;  // ring of stiffnesses (owned)
  Assemblage_matrice fonct_assemblage = nullptr;  // symmetric or not, for the load assembly
  Vecteur* ls_delta = nullptr;         // line-search work vectors (owned)
  Vecteur* ls_travail1 = nullptr;
  Vecteur* ls_residu = nullptr;
  Vecteur* ls_travail2 = nullptr;
  Tableau<Vecteur> tab_delta_ddl_acc, tab_proj_acc;  // vectors of an acceleration cycle
  Vecteur coef_acc;                    // extrapolation coefficients
  MatLapack mat_acc;                   // extrapolation system, order nb_vec_cycle + 1
  Vecteur second_membre_acc, X_acc, deltaX_debut_cycle;
  int nb_vec_cycle = 8;                // vectors of an acceleration cycle
  int cas_acceleration_convergence = 1;  // acceleration variant, 1 to 4
  bool acceleration_convergence = false; // acceleration on
  Vecteur delta_ddl_acc;               // copy of the Newton correction handed to the acceleration
  // when plain Newton's pass forms the residual alone, leaving the tangent for after the
  // check: 1 when the pass likely only checks the equilibrium (the default), 0 never, 2 at
  // every iteration where the variant allows it (to compare the paths)
  int controle_residu_seul = 1;
  Vecteur vecteur_tangente;            // residuals found again by Tangente_apres_controle, unused

 private:
  // One Newton iteration; false when the loop must stop (converged or failed: the
  // convergence phase tells which).
  bool Iteration(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, bool aff_incr,
                 bool premier_calcul, bool& converge);
  // Whether plain Newton's pass of iteration compteur may form the residual alone: nothing
  // but the elements, the loads and the blocked unknowns write into the one matrix, and the
  // norms of the last two iterations fall fast enough for this pass to likely converge; no
  // law is on its simplified tangent; every element's pass is reproducible (a second pass
  // at the same state, on a wrong guess, gives the same tangent).
  bool Controle_seul_probable(LesMaillages* lesMail, const LesCondLim* lesCondLim,
                              const LesLoisDeComp* lesLoisDeComp) const;
  // After such a pass that did not converge: the matrix as the full pass forms it (elements,
  // loads, blocked unknowns), the vectors left as they are. False when an element or a load
  // failed (the convergence phase tells which).
  bool Tangente_apres_controle(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                               LesFonctions_nD* lesFonctionsnD, Charge* charge, LesCondLim* lesCondLim);
  int indice_raideur_moyenne = 0;      // slot of the ring of averaged stiffnesses
  double max_derniere_correction = 0.; // largest component of the last correction
  double puis_line_search = 0.;        // power kept by the line search between iterations
  // Acceleration storage: the tables and the system of the cycle; with nbddl > 0 also
  // every vector, to the number of unknowns (done at each initialisation, since the
  // flag may come from a restart record read after construction).
  void Dimensionne_acceleration(int nbddl = 0);
  // Ring slot of iteration compteur in a cycle of nb_vec_cycle + 2 iterations (1-based).
  int Indice_cycle(int compteur) const;
  void Libere_matrices();
};

#endif
