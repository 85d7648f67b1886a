#ifndef ALGORINEWMARK_H
#define ALGORINEWMARK_H

// Implicit dynamic calculation by the Newmark scheme (parameters beta and gamma) or its
// Hilber-Hughes-Taylor form (one parameter alpha): each time step is solved by Newton
// iterations on the accelerations at t+dt, positions and velocities following from the
// Newmark relations.

#include <iosfwd>
#include <list>
#include <utility>
#include <vector>

#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "conditions/LesCondLim.h"
#include "containers/Tableau.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Vecteur.h"

class AlgoriNewmark : public Algori
{
 public:
  // Must not be used: stops through the base's default constructor.
  AlgoriNewmark();
  // Reads its parameters (reading mode 0), writes their template (-11), nothing (-12);
  // any other mode stops.
  AlgoriNewmark(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Copies the parameters; the working members start empty.
  AlgoriNewmark(const AlgoriNewmark& algo);
  AlgoriNewmark& operator=(const AlgoriNewmark&) = delete;
  ~AlgoriNewmark() override;

  Algori* New_idem(const Algori* algo) const override;
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void Prise_du_pas_en_vigueur(LesMaillages* lesMail, bool nouveau_deltat) override;
  // The time steps; tb_combiner (not owned, may be null): entry 1 validates a converged
  // step, entry 2 asks to stop after it.
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // Writes nothing.
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  // beta, gamma, alpha and cL_a_chaque_iteration, for a full record (cas 1) only.
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  // Reads them back (disponible), or sets the defaults (a block of another type).
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;

  // Prints the prompt and returns false.
  bool ActionInteractiveAlgo() override;

  // Time step and coefficients: cas 1 at initialisation (the step asked, from the critical
  // step with a coefficient, limited to the critical step of a conditionally stable scheme);
  // cas 2 the coefficients of the step in force, pa.Deltat(), which the clock advances by;
  // other values do nothing.
  void Gestion_pas_de_temps(LesMaillages* lesMail, int cas);
  // After the clock has moved on: a step above the critical step of the current shape of a
  // conditionally stable scheme is lowered and the clock moved again by it. True if lowered.
  bool Pas_stable_apres_avance(LesMaillages* lesMail, Charge* charge);
  // The step asked for by DELTAt with a coefficient, and DELTAtMAXI and DELTAtMINI, from the
  // critical step of the initial shape.
  void Pas_demande_du_pas_critique(LesMaillages* lesMail);
  // Rescales mat_masse from the mean diagonals of the mass and of the stiffness, and the
  // convergence phase of the previous step.
  void Pilotage_masse_scaling(const double& diag_masse, const double& diag_raideur, const int& phase);
  // Whether the step spans more than ten periods of every unknown on its elements (omega dt
  // > 20 pi, from the diagonals of the mass and of the elements' tangent in mato): the
  // scheme's accelerations then alternate from step to step and predict nothing.
  bool Inertie_negligeable() const;

  // The parameters of the scheme: entries 1 to 3 of the base's table of parameters.
  double beta_newmark() const { return paraTypeCalcul(1); }
  double gamma_newmark() const { return paraTypeCalcul(2); }
  double hht() const { return paraTypeCalcul(3); }
  // Whether the scheme is unconditionally stable (2 beta >= gamma, or the HHT form).
  bool Stabilite_inconditionnelle() const { return stabilite_inconditionnelle; }

 protected:
  // ---- parameters
  bool stabilite_inconditionnelle = true;   // the critical step does not limit the step
  // the DELTAt coefficient (and its DFC flag) the step asked for was last set from
  double coef_pas_demande = -1.;
  bool dfc_pas_demande = false;
  bool avec_pilote_masse_scaling = false;   // the mass is piloted at each step
  bool et_pilotage_force = false;           // criterion on the inertial / static power ratio
  bool ou_pilotage_force = false;           // its "ou" form (read, not used)
  double ratio_cible = 0.;                  // target of that ratio
  bool et_pilotage_diag = false;            // criterion on the mass / stiffness diagonal ratio
  bool ou_pilotage_diag = false;            // its "ou" form (read, not used)
  double ratio_cible_diag = 0.;             // target of that ratio
  int cL_a_chaque_iteration = 0;            // non-zero: imposed dofs set again at each iteration

  // ---- coefficients of the current step
  double deltat = 0., deltat2 = 0.;         // step and its square
  double a0 = 0., a1 = 0., a2 = 0., a3 = 0., a4 = 0., a5 = 0., a6 = 0., a7 = 0.;
  double betaDeltat2 = 0.;                  // beta dt^2
  double coef_masse_prec = 0.;              // a0 F before the last change of step
  double a_M = 0., F_amort = 1.;            // mass damping coefficient and mass damping factor F
  double a_M_sur_F = 0., un_sur_F = 1.;     // a_M / F and 1 / F
  double a_K = 0., F_K = 1.;                // stiffness damping coefficient and factor
  // Ratio of the critical step to the smallest transit time, kept for the process.
  static double coef_delta_crit;

  // ---- working members, set up by InitAlgorithme
  Assemblage* assemblage_X = nullptr;       // owned: positions
  Assemblage* assemblage_V = nullptr;       // owned: velocities
  Assemblage* assemblage_G = nullptr;       // owned: accelerations
  Tableau<Nb_assemb> t_assemb;              // the three cases, X, V, Gamma
  Tableau<Enum_ddl> ddl_XVG;                // X1, V1, GAMMA1
  bool avec_remont = false;                 // nodal recoveries set up
  bool brestart = false;                    // state just read from the restart file
  OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::PREMIER_INCRE;
  Vecteur vglobin, vglobex, residu_contact, vglobaal;  // internal, external, contact forces; rhs
  Vecteur residu_avant_hht, residu_hht_t;   // rhs before the HHT weighting; alpha times the last one
  // the rhs at t+dt unweighted, inertia included: the reactions of a weighted step are read
  // there, not in the weighted rhs, (1 + alpha) R(t+dt) - alpha R(t)
  Vecteur residu_reactions;
  Vecteur forces_inertie;                   // work vector: the inertia term of the rhs
  double delta_X_max_repris = -1.;          // largest position change of the step read (negative: none)
  bool hht_t_valide = false;                // residu_hht_t holds the last step's (HHT weighs it)
  bool hht_t_garde = false;                 // ... of the last step this one validated, at temps_hht_t
  // HHT: the accelerations that balance the state at t, M a = R(t), followed from step to
  // step without a solve (a weighted step's are (1 + alpha) a_eq(t+dt) - alpha a_eq(t)), kept
  // as those of the step before for a two-step scheme taking over; empty when not known
  Vecteur accelerations_equilibre_t;
  bool pas_pondere = false;                 // the last residual built was weighted
  // At the validation of a step: the accelerations of t kept (Garde_accelerations_pas_precedent),
  // HHT's balanced ones then followed to t+dt from the scheme's.
  void Garde_accelerations_du_pas(LesMaillages* lesMail);
  double temps_hht_t = 0.;
  // the alpha that weighs the residu_hht_t of the record read (0: the record does not say,
  // it is taken as weighted by this calculation's alpha)
  double hht_du_residu_lu = 0.;
  bool deja_appele_par_combiner = false;    // combiner has called it before
  // With contact, the iterations of a step start from the positions of t (the scheme's
  // kinematics for no change) rather than from the scheme's prediction: set once a step
  // that failed from the prediction converged from t. Steps of many periods of the contact
  // nodes leave their velocities and accelerations to alternate from step to step, and a
  // prediction from them puts the nodes far from the faces.
  bool depart_depuis_t = false;
  bool reprise_depuis_t = false;            // the failed step is tried again from t
  // the first tangent of the step (of the last one) found every unknown more than ten
  // periods on its elements per step: with contact the steps start from the positions of t,
  // and a position the contact moves gets the velocity and acceleration the scheme gives it
  bool pas_quasi_statique = false;
  Etats_pas Etats_pas_precedent(bool a_ecrire) override;
  // HHT's balanced accelerations of t: those of the part of its kind taken over from, none
  // after another scheme.
  void Prend_la_suite_d_un_autre_calcul() override { accelerations_equilibre_t.Change_taille(0); }
  void Reprend_pas_precedent(const Algori& source) override
  {
    accelerations_equilibre_t = static_cast<const AlgoriNewmark&>(source).accelerations_equilibre_t;
  }
  // HHT's own accelerations of t, kept while another scheme's pass starts from the balanced
  // ones (and writes those at the nodes), given back when that pass is not validated.
  void Garde_accelerations_de_t(LesMaillages* lesMail) override;
  void Rend_accelerations_de_t(LesMaillages* lesMail, bool remettre) override;
  Vecteur accelerations_gardees;
  bool Bilan_avec_penalisation() const override { return pa.ContactType() != 0; }
  Vecteur vect_inertie, vect_amorti;        // work vectors of inertia and damping
  Vecteur quantite_mouvement;               // work vector: a0 F M v, for the norm's scale
  Vecteur force_liberation;                 // work vector of Liberations_contact
  Vecteur positions_noeuds;                 // work vector of Cinematique_des_positions_deplacees
  Vecteur forces_contact_t;                 // contact forces of the last step kept
  Vecteur accelerations_schema, accelerations_ecrites, accelerations_tenues;  // of Accelerations_ecrites
  bool accelerations_a_rendre = false;      // the nodes hold the accelerations written
  int increment_accelerations_ecrites = -1; // the increment whose state they balance
  bool accelerations_ecrites_lues = false;  // read from the record, no increment since
  Vecteur X_impose, V_impose, G_impose;     // the three values of each imposed dof
  std::list<LesCondLim::Gene_asso> li_gene_asso;  // imposed dofs with their positions in the cases
  // the conditions block the position unknown of a node whose velocity or acceleration is
  // imposed too: X, V and GAMMA of a node together
  static constexpr int combinaison_XVG = 1;
  std::vector<std::pair<int, double> > positions_eliminees;  // see LesCondLim::Positions_eliminees
  Tableau<Mat_abstraite*> tab_mato;         // owned: main matrix then substitutes
  Mat_abstraite* mato = nullptr;            // entry 1 of tab_mato
  Assemblage_matrice fonct_assemblage = nullptr;  // symmetric or not
  Mat_abstraite* mat_masse = nullptr;       // owned: mass matrix times a0 F (and piloting)
  Vecteur* ls_delta = nullptr;              // owned line-search vectors (LINE_SEARCH only)
  Vecteur* ls_travail1 = nullptr;
  Vecteur* ls_residu = nullptr;
  Vecteur* ls_travail2 = nullptr;
  Coordonnee3 rapport_masse;                // min, max, mean of the mass diagonal
  Coordonnee3 rapport_raideur;              // the same for the stiffness

 private:
  // Default beta, gamma, alpha, stability and cL_a_chaque_iteration.
  void Defauts_parametres();
  // Coefficients from deltat, beta and gamma (all = true: a2 and a7 too).
  void Calcul_coefficients(bool all);
  // The Rayleigh damping terms from the control parameters.
  void Termes_amortissement();
  // One Newton iteration of the current step; false when the iterations must stop
  // (converged or failed: the convergence phase tells which). reanalyse: the step is
  // computed again for a new contact situation.
  bool Iteration(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, int& compteur,
                 bool aff_incr, bool premier_calcul, bool reanalyse, bool& cl_change,
                 double& max_derniere_correction);
  // alpha R(t) into residu_hht_t from the state at t (loads at the time of t, internal
  // forces, damping, contact forces kept), for the weighting of a step that has no converged
  // step before it in this calculation; false when a force could not be computed.
  bool Residu_hht_initial(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*);
  // R(t), unweighted, into residu_hht_t: the part of Residu_hht_initial before alpha.
  bool Residu_etat_t(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*);
  // The contact forces of the state at t, from its contact elements, into forces_contact_t
  // (the positions at t+dt put back to those of t); false when they could not be computed.
  bool Forces_contact_etat_t(LesMaillages*, LesContacts*);
  // The accelerations of the initial state from its residual R (Residu_etat_t at that
  // state): M a = R at the unknowns free in the first step (the held ones keep theirs, the
  // linear conditions hold), written to the nodes at t and t+dt; R is used up.
  void Acceleration_initiale(Vecteur& R, LesMaillages*, LesReferences*, LesCondLim*);
  // From the initial state: the imposed positions of t + 2 dt (a curve's at that time, one
  // without curve going on as over the first step) into positions_second_pas, with which
  // Acceleration_initiale gives a driven position the velocity and acceleration of its motion.
  void Positions_imposees_second_pas(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*,
                                     LesCondLim*);
  Vecteur positions_second_pas;
  // HHT: the accelerations of the files are those that balance the state they write,
  // M a = R(t) (its residual, residu_hht_t / alpha, contact forces and damping included),
  // not the scheme's, which balance the weighted residual; the held unknowns keep theirs.
  // Computed into accelerations_ecrites (the record carries them: a restart that computes
  // no increment writes them as they were), false when there are none.
  bool Calcule_accelerations_ecrites(LesMaillages*, LesReferences*, LesCondLim*, LesContacts*);
  // Puts them in the nodes, until Accelerations_du_schema gives the scheme's back.
  void Met_accelerations_ecrites(LesMaillages*);
  void Accelerations_du_schema(LesMaillages*);

 public:
  void Avant_sorties_de_fin(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                            LesContacts* lesContacts) override
  {
    if (Calcule_accelerations_ecrites(lesMail, lesRef, lesCondLim, lesContacts))
      Met_accelerations_ecrites(lesMail);
  }
  void Apres_sorties_de_fin(LesMaillages* lesMail) override { Accelerations_du_schema(lesMail); }

 private:
  // Sizes the mass storage for the present order of the unknowns and assembles it again,
  // times a0 F.
  void Masse_a_nouveau(LesMaillages*, DiversStockage*, LesReferences*, LesCondLim*, LesFonctions_nD*, bool affiche);
  // The penalty elements that left their face in the step kept (their residual held the
  // release force, ElContact::Liberation_bornee) are released; the accelerations and the
  // external forces at t+dt lose that force, which belonged to the step only.
  void Liberations_contact(LesContacts*);
  // In a quasi-static step, the positions at t+dt that the contact moved (a slave node put
  // onto its face) get the velocities and accelerations the scheme gives them from the
  // positions of t, as an imposed position does; the global vectors of t+dt follow. Left
  // out, the scheme's alternating accelerations grow from step to step.
  void Cinematique_des_positions_deplacees(LesMaillages*);
  // Whether the step follows the slave node's own motion (a few periods of the node on its
  // elements at most): only then does a penalty element leaving its face in the step give
  // back no more than it held (ElContact::Liberation_bornee). A step far longer moves the
  // node quasi-statically, and a release force would stand in the balance of t+dt as a
  // load: taken away from the accelerations after, it is a jump of M^-1 F that the next
  // step's prediction turns into a crushed mesh.
  bool Rebond_suivi(const ElContact&, const Nb_assemb& casX) const;
  // Rebuilds li_gene_asso and sizes the imposed values.
  void Indices_imposes(LesMaillages*, LesReferences*, LesCondLim*, double temps);
  // Renumbering of the positions' case without contact (OPTIMISATION_POINTEURS_ASSEMBLAGE),
  // the velocities and accelerations out of the count; their cases then follow the new
  // order and the imposed positions are found again. True when the storage was renewed.
  bool Renumerote_sans_contact(LesContacts*, bool premier_calcul, LesMaillages*, bool& cl_change, LesCondLim*,
                               LesReferences*, int niveau_substitution, double temps);
  // The same with the contact elements (OPTIMISATION_NUMEROTATION), at the start and after a
  // change of the contact set; true when the storage was renewed, *renumerote (may be
  // null) when the unknowns took a new order.
  bool Renumerote_avec_contact(bool premier_calcul, LesMaillages*, bool& nouveau_contact, LesCondLim*,
                               LesReferences*, LesContacts*, double temps, bool* renumerote = nullptr);
  // The positions of X1, X2, X3 of each node in the positions' case (-1: none), three per
  // node in the meshes' order.
  std::vector<int> Positions_des_noeuds(LesMaillages*) const;
  // The vectors carried from one step to the next (weighted rhs, contact forces, forces at
  // t) moved from the positions anciennes into those now in force.
  void Etats_dans_le_nouvel_ordre(LesMaillages*, const std::vector<int>& anciennes);
  // Takes the velocities and accelerations out of the active unknowns, family and
  // components.
  void Hors_vitesses_accelerations(LesMaillages*);
  // The cases of the velocities and accelerations take the order of the positions' case.
  void Ordre_des_positions_aux_vitesses(LesMaillages*);
  // After a renumbering of the positions' case (renum: the unknowns took a new order): the
  // velocities and accelerations back among the unknowns, in that order, and the matrix.
  void Apres_renumerotation(bool renum, LesMaillages*, LesReferences*, LesCondLim*, double temps);
  void Libere();
  double puis_line_search = 0.;             // power kept by the line search
  double max_delta_iter = 0.;               // largest position change over the step, last iteration
  double max_var_delta_iter = 0.;           // its change in the last iteration
};

#endif
