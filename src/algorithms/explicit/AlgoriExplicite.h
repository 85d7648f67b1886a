#ifndef ALGORIEXPLICITE_H
#define ALGORIEXPLICITE_H

// Base of the explicit schemes: the services they share around the three assembly cases
// of positions, velocities and accelerations, the blocked unknowns, the mass matrix, the
// time step under the critical one, the start and the end of a calculation and of its
// increments.

#include <initializer_list>
#include <list>

#include "algorithms/Algori.h"
#include "conditions/LesCondLim.h"
#include "containers/Tableau.h"

class Vecteur;

class AlgoriExplicite : public Algori
{
 public:
  AlgoriExplicite(const AlgoriExplicite&) = default;
  AlgoriExplicite& operator=(const AlgoriExplicite&) = delete;
  ~AlgoriExplicite() override = default;

  // A one-pass step has no iterations: its XI_ITER_0 stays at zero.
  bool Tient_positions_debut_iterations() const override { return false; }

 protected:
  AlgoriExplicite(EnumTypeCalcul type, const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                  const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
      : Algori(type, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc)
  {
  }
  AlgoriExplicite() : Algori() {}

  // From a constructor body: reads the parameters (reading mode 0, then true), writes
  // their template (-11), nothing (-12); any other mode stops.
  bool Parametres_selon_mode(UtilLecture& entreePrinc);

  // Start of the parameter block: the records up to the next section keyword; true when
  // it is PARA_TYPE_DE_CALCUL, its parameters record then the current one.
  bool Entete_parametres(UtilLecture& entreePrinc);

  // When the record holds the keyword mot: the next word checked to be it (else message and
  // stop), the value after it read into v (nom_lecture: the reader in the messages); true
  // then.
  static bool Lit_parametre(UtilLecture& e, const char* mot, const char* message, const char* nom_lecture, int& v);
  static bool Lit_parametre(UtilLecture& e, const char* mot, const char* message, const char* nom_lecture,
                            double& v);

  // The loading set up (its final time not strict) and ddl made X1, V1, GAMMA1.
  void Debut_chargement(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*,
                        Tableau<Enum_ddl>& ddl);
  // The bulk viscosity, the dofs zeroed and the conditions set up for combination cas_combi.
  void Conditions_initiales(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, LesCondLim*,
                            int cas_combi);
  // The recoveries asked by the sub-types; when prepared, the positions alone left in
  // service. True when any was prepared.
  bool Prepare_remontees(LesMaillages*, LesReferences*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                         Resultats*);

  // The cases of X (Ass_X), V (Ass_V) and GAMMA (Ass_G, the main one), created when null,
  // numbered over the same nodes; cas(1..3) their numbers and lesCondLim told their count.
  // Returns the number of unknowns, the same in the three; else stops naming qui.
  int Cases_assemblage_XVG(LesMaillages* lesMail, LesCondLim* lesCondLim, Assemblage*& Ass_X, Assemblage*& Ass_V,
                           Assemblage*& Ass_G, Tableau<Nb_assemb>& cas, const char* qui);

  // The blocked unknowns at time temps over the three cases cas, into liste (at the start
  // where Accelerations_imposees_au_depart fixed the accelerations of the first step, those
  // too); each vector of valeurs sized to their count.
  void Indices_XVG_bloques(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                           const Tableau<Nb_assemb>& cas, double temps, int cas_indice,
                           std::list<LesCondLim::Gene_asso>& liste, std::initializer_list<Vecteur*> valeurs);

  // The imposed unknowns of bloques move as imposed: before a solve of the accelerations,
  // their accelerations, which a (numbered as sm) holds at their places, are kept, and the
  // inertia a consistent mass couples them with, M_fd a_d, is taken from the free rows of
  // sm, the right-hand side in the initial frames (its imposed rows, the reactions, are left
  // as they are; a diagonal mass couples nothing). After the solve, Accelerations_imposees
  // puts the kept ones into the solution, which the solve made 0 there.
  void Inertie_imposee(const Mat_abstraite& reference, const std::list<LesCondLim::Gene_asso>& bloques,
                       const Vecteur& a, Vecteur& sm);
  void Accelerations_imposees(const std::list<LesCondLim::Gene_asso>& bloques, Vecteur& solution) const;

  // A dof driven by its acceleration, linear over the step from a_t to a_tdt: its position x
  // and velocity v at t+dt, those of that motion exactly, whatever the scheme.
  static void Mouvement_accelere(double x_t, double v_t, double a_t, double a_tdt, double dt, double& x, double& v)
  {
    v = v_t + 0.5 * dt * (a_t + a_tdt);
    x = x_t + dt * v_t + dt * dt * (2. * a_t + a_tdt) / 6.;
  }
  // With a dof of bloques driven by its acceleration, its value at the start of the step the
  // time has moved on to put at the nodes at t (at the start of a calculation they hold 0, or
  // another scheme's): the step starts from the condition's value.
  // True when a condition of blocages imposes an acceleration.
  static bool Conditions_en_acceleration(const LesCondLim& lesCondLim);
  void Accelerations_imposees_debut_du_pas(const std::list<LesCondLim::Gene_asso>& bloques, LesMaillages*,
                                           LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*, LesCondLim*);
  // At the start of a calculation, before its first accelerations are solved: the
  // accelerations imposed over the first step (of pa.Deltat()) hold their unknowns at the
  // start too, their conditions' values there put at the nodes at t and t+dt, so that the
  // free rows take their inertia from the first state on. True when that fixed an unknown:
  // the list of the blocked ones and the conditioned mass are then to be made again.
  bool Accelerations_imposees_au_depart(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*,
                                        LesCondLim*, int cas_combi);
  // The first step from the initial state of a scheme that takes the accelerations of its
  // start from the initial conditions, with no balance there: the imposed ones put at their
  // conditions' values of t (as Accelerations_imposees_debut_du_pas), and the change that
  // makes at their unknowns carried into the free rows at t by a consistent mass,
  // M_ff da_f = -M_fd da_d (masse conditioned and prepared, reference without the
  // conditions, both numbered by case cas), so that the free unknowns start with the inertia
  // the imposed ones couple them with. Inertie_du_depart() then holds da (0 at the imposed
  // rows), for a two-step scheme's accelerations of t - dt; empty when there was none. With
  // linear conditions the free rows are left as they were.
  void Accelerations_imposees_premier_pas(Mat_abstraite& masse, const Mat_abstraite& reference,
                                          const std::list<LesCondLim::Gene_asso>& bloques, const Nb_assemb& cas,
                                          LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*,
                                          LesCondLim*);
  const Vecteur& Inertie_du_depart() const { return inertie_du_depart; }

  // masse taken back from reference, the blocked conditions of case casG imposed on it
  // (sm takes the right-hand side), its solver prepared when preparer.
  void Masse_avec_conditions(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                             Mat_abstraite& masse, const Mat_abstraite& reference, Vecteur& sm,
                             const Nb_assemb& casG, int cas_combi, bool preparer);

  // The mass matrix of n unknowns of case casX assembled into masse (made or reused, its
  // solver chosen) and copied into reference.
  void Matrices_masse(int n, Mat_abstraite*& masse, Mat_abstraite*& reference, LesMaillages* lesMail,
                      LesReferences* lesRef, const Nb_assemb& casX, Assemblage& Ass_X, LesContacts* lesContacts,
                      LesCondLim* lesCondLim, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                      LesFonctions_nD* lesFonctionsnD);
  // With the artificial viscosity asked: its matrix from masse, forces (when not null)
  // sized n, the static residual sized n when the static stop is asked.
  void Viscosite_numerique(int n, const Mat_abstraite& masse, Mat_abstraite*& viscosite, Vecteur* forces);

  // The artificial viscous forces C V into forces and taken from residu (the static
  // residual, when asked, keeps residu before them). V is V(t) unless given: a scheme
  // whose velocity at t+dt is known before the forces gives that one.
  void Retire_forces_visqueuses(const Mat_abstraite& masse, Mat_abstraite*& viscosite, Vecteur& forces,
                                Vecteur& residu, const Vecteur* vitesse = nullptr);

  // After a restart, for a scheme whose last force evaluation of a step is not at the
  // positions the step ends with: the elements' state at t was evaluated at X (numbered by
  // case cas), and the record holds its stresses but not its metric, which the first
  // evaluation would form from the nodes at t. One residual evaluation of every element with
  // the nodes at X (at t and t+dt) stores that metric in its points for the increment to
  // come; the nodes then get their positions back.
  void Metrique_t_aux_positions(LesMaillages* lesMail, const Nb_assemb& cas, const Vecteur& X);

  // After the restart: the dofs freed, the blocked ones validated at the current time. The
  // conditions then hold their unknowns again at the first pass, with no change of status
  // said: Masse_apres_reprise() tells that pass once that the mass is to be conditioned
  // again (it was conditioned with every unknown free, which a consistent mass couples).
  void Libere_apres_reprise(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                            const Charge& charge, int cas_combi);
  bool Masse_apres_reprise()
  {
    const bool a_faire = masse_apres_reprise;
    masse_apres_reprise = false;
    return a_faire;
  }

  // Time step under the critical step dt_crit (l_dfc: that of the central difference, the
  // base of the steps given as multiples of it). At the start, dt from the command file:
  // its maximum, the Courant bound when asked, the limits; true when changed. parle: the
  // warnings; fin_ligne: the Courant warning ends its line; arret_courant: the message of a
  // Courant step below the minimum.
  bool Pas_critique_initial(double& dt, double dt_crit, double l_dfc, bool parle, bool fin_ligne,
                            bool arret_courant);
  // While computing: the maximum, then the bound lowered by its coefficient, or else the
  // limits (a step brought within them counting as a change when borne_compte). True when
  // changed.
  bool Pas_critique_en_cours(double& dt, double dt_crit, double l_dfc, bool arret_courant, bool borne_compte);
  // Under the numerical viscosity C = nu M the stable step of the damped oscillator is
  // sqrt(1 - k nu dt) times its undamped one (k = 1/2 for the central differences and
  // Tchamwa, 1 for Zhai and Chung-Lee), the undamped one being reserve times dt_crit: a step dt
  // past it is said once per calculation, with the damped limit.
  void Signale_pas_amorti(double dt, double dt_crit, double k, double reserve = 1.);
  // The factor, at most 1, of a critical step whose central-difference one is l, for the
  // penalty springs of the contact elements in force (those of the calculation's contacts
  // given to Contacts_du_pas): each, of stiffness k between its slave node of mass m_s and its
  // face, whose lightest node weighs m_f, adds at most w2 = k (1/m_s + 1/m_f) to the highest
  // frequency squared 4/l^2 of the mesh; the factor is 1/sqrt(1 + w2 l^2 / 4) of the
  // largest w2 met since the calculation started. The masses are the diagonal of masse for
  // the unknowns of case cas.
  double Facteur_pas_contact(double l, const Mat_abstraite* masse, const Nb_assemb& cas);
  void Contacts_du_pas(LesContacts* contacts) { contacts_du_pas = contacts; }
  // Says once that a step was lowered for the contact's springs (facteur below 1).
  void Signale_pas_contact(double facteur);
  // After a step's pass, whose contacts were searched with the nodes where the step takes
  // them: true when the step is to be made again from its start, the contacts it made being
  // then in place from its start. A node the step carries into a master meets its spring
  // only there, already inside by the whole step; taken with a step set before that spring,
  // the penetration and the energy its spring gives back are those of a step past the
  // stable one. The step is made again when the springs lower the critical step below the
  // step taken (Pas_baisse_par_le_contact, which sets the lowered one), or, with
  // le_long_du_pas, when the contacts searched with the nodes at the step's end X_tdt (from
  // X_t, global, numbered by case cas) made one, for a scheme whose pass takes its forces at
  // the step's start (the pass made again then sets the step with its spring). A step is made
  // again kMaxPasRefaitsContact times at most: each time the step falls or a slave node
  // gets its element, and past that the step is kept.
  bool Pas_a_refaire_pour_le_contact(LesMaillages* lesMail, const Charge& charge);
  bool Pas_a_refaire_pour_le_contact(LesMaillages* lesMail, const Charge& charge, LesContacts* lesContacts,
                                     const Nb_assemb& cas, const Vecteur& X_t, const Vecteur& X_tdt);
  // The scheme's critical step set again with the springs in force; true when they lowered
  // the step.
  virtual bool Pas_baisse_par_le_contact(LesMaillages*) { return false; }
  static constexpr int kMaxPasRefaitsContact = 4;
  // Message and stop of a step below DELTAtMINI while computing (parle: the message).
  [[noreturn]] void Arret_pas_mini(bool parle = true) const;

  // The internal forces of a step (SecondMembreEnerg); when an element turns inside out
  // (negative Jacobian, null determinant), a line saying the step was probably above the
  // stable one and how to lower it, the failure then going on as before.
  bool Forces_internes_pas(LesMaillages* lesMail, Assemblage& Ass, Vecteur& vglobin);

  // True when every entry of the positions X, velocities V and accelerations G of a step
  // (numbered by case cas) is finite; else prints the first one that is not, with its node,
  // and the time temps reached, and returns false: the step is then a failed one.
  static bool Etat_fini(LesMaillages* lesMail, const Nb_assemb& cas, const Vecteur& X, const Vecteur& V,
                        const Vecteur& G, double temps);

  // True when increment icharge is shown; its banner then printed.
  bool Banniere_increment(const Charge& charge);
  // The same before the load has advanced over the increment (schemes that advance it at
  // the increment's end): the banner shows the time and the load factor the increment
  // reaches, the load advanced for it and given back, its try too.
  bool Banniere_increment_atteint(Charge& charge);

  // Before increment icharge: the bound of the loading reached (fin_chargement: what Fin
  // gave; at the first increment, premier, only the end 2 counts), else arret or a stop
  // asked. True when the time loop ends.
  bool Fin_de_boucle(Charge& charge, bool premier, bool arret, int& fin_chargement);

  // The step dt from the current time, shortened to land on the final time when it would
  // pass it (a shorter step keeps the scheme stable); true when shortened, the control
  // parameters then holding it. For the schemes that fix their step before advancing the
  // load (the others get it from the load schedule).
  bool Pas_jusqu_au_temps_fin(double& dt);

  // After the time loop: the balance of the increments (echec: a failure), then the counter
  // back to the last increment validated (valide), or else the time back to it.
  void Fin_des_increments(Charge& charge, int fin_chargement, bool echec, bool valide);

  // With the recoveries prepared (avec), those of increment icharge; the unknowns ddl put
  // back in service after them.
  void Remontees_increment(bool avec, LesMaillages* lesMail, OrdreVisu::EnumTypeIncre type_incre,
                           const Tableau<Enum_ddl>& ddl);

  // combiner calls a sub-calculation once per increment: true from its second call on, or
  // when it takes over from another part, where the contacts of the step before are
  // followed, as in a run alone, rather than searched again from nothing. Always false
  // outside combiner (tb_combiner null).
  bool Contacts_suivis_combiner(const Tableau<Fonction_nD*>* tb_combiner)
  {
    const bool suivis = tb_combiner != nullptr && (deja_appele_par_combiner || contacts_d_une_autre_partie);
    if (tb_combiner != nullptr)
      deja_appele_par_combiner = true;
    contacts_d_une_autre_partie = false;
    return suivis;
  }

 public:
  void Prend_les_contacts_d_une_autre_partie() override { contacts_d_une_autre_partie = true; }

 private:
  bool deja_appele_par_combiner = false;
  bool contacts_d_une_autre_partie = false;
  bool pas_amorti_signale = false;
  LesContacts* contacts_du_pas = nullptr;
  bool pas_contact_signale = false;
  int pas_refaits_contact = 0;          // times the step from temps_pas_refait was made again
  double temps_pas_refait = -1.;
  bool masse_apres_reprise = false;
  bool accelerations_au_depart = false;  // those of the first step held at the start
  double temps_du_depart = 0.;
  Vecteur a_imposees;         // the imposed accelerations at their places, 0 elsewhere
  Vecteur inertie_imposees;   // M_fd a_d
  Vecteur inertie_du_depart;  // da_f of Accelerations_imposees_premier_pas
};

#endif
