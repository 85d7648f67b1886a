#ifndef ALGORIDYNAEXPLI_H
#define ALGORIDYNAEXPLI_H

// Explicit dynamics by the central-difference scheme, with a lumped or consistent mass:
// variant 3 (default) without half-step velocities and with the velocity corrected after
// the equilibrium; variants 1 and 2, the historical scheme with velocities at half steps
// (2 computes the acceleration at time 0 by a first pass at zero step). The time step is
// kept under the Courant-Friedrichs-Lewy bound of the mesh.

#include <iosfwd>
#include <list>
#include <string>
#include <vector>

#include "algorithms/explicit/AlgoriExplicite.h"
#include "conditions/LesCondLim.h"
#include "Resolin/Nb_assemb.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class AlgoriDynaExpli : public AlgoriExplicite
{
 public:
  // Must not be used: message and Sortie(1).
  AlgoriDynaExpli();
  // Reads its parameters (reading mode 0), writes their template (-11), nothing (-12);
  // any other mode stops.
  AlgoriDynaExpli(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                  const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Copies the parameters and the half-step velocities; the working members start empty.
  AlgoriDynaExpli(const AlgoriDynaExpli& algo);
  AlgoriDynaExpli& operator=(const AlgoriDynaExpli&) = delete;
  ~AlgoriDynaExpli() override;

  Algori* New_idem(const Algori* algo) const override;
  // The accelerations at t are those of the other scheme: computed again as at the start.
  void Prend_la_suite_d_un_autre_calcul() override { accelerations_a_refaire = compteur_passes > 0; }
  // Taking over from another part of this scheme: its accelerations at t (contact forces
  // included) and its contacts are this scheme's, kept and followed as from its own step.
  void Reprend_pas_precedent(const Algori&) override { suite_du_meme_schema = true; }
  // The accelerations of the step before, for a two-step scheme taking over; the historical
  // variants, which go on from the accelerations of t they find, take those balancing the
  // state that HHT hands over (the loop of the others solves them at its pass at zero step).
  Etats_pas Etats_pas_precedent(bool a_ecrire) override
  {
    Etats_pas etats;
    Etat_accelerations_pas_precedent(etats, a_ecrire);
    if (type_cal_equilibre != 3 && (soustypeDeCalcul->empty() || avec_typeDeCalcul))
      Etat_accelerations_equilibre_reprises(etats, a_ecrire);
    return etats;
  }
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void Prise_du_pas_en_vigueur(LesMaillages* lesMail, bool nouveau_deltat) override;
  // The time loop of variant 3, starting with a pass at zero step; tb_combiner (not owned,
  // may be null): entry 1 validates a step, entry 2 asks to stop after it.
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // The interactive actions (XML_ACTION_INTERACTIVE only).
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  // cas 1: type_cal_equilibre and the half-step velocity; cas 2: the velocity only.
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  // Reads them back (lire), or empties the half-step velocities (a block of another type).
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool lire) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;

  // Prints the prompt and returns false.
  bool ActionInteractiveAlgo() override;

  // Time step and its coefficients: cas 0 the zero step, 1 the initial choice against the
  // critical step at time 0, 2 the check against the critical step at t; relire_pas takes
  // the step from DELTAt first. True when the step changed.
  virtual bool Gestion_pas_de_temps(bool relire_pas, LesMaillages* lesMail, int cas);
  // The step set again (cas 2) with the springs in force: true when they grew and lowered it.
  bool Pas_baisse_par_le_contact(LesMaillages* lesMail) override;
  // The rules of cas 1 or 2 given the critical step dt_crit (l_dfc: that of the central
  // difference, the base of the steps given as its multiples); true when the step changed.
  bool Regle_pas_critique(double dt_crit, int cas, double l_dfc = -1.);
  // k of the stable step sqrt(1 - k nu dt) times the undamped one under C = nu M: 1/2 with
  // the viscosity at mid-step (central differences)
  virtual double Part_amortie() const { return 0.5; }
  // The historical variants, each with its own initialisation and ending.
  void Calcul_Equilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                        VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                        Resultats*);
  void Calcul_Equilibre2(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                         Resultats*);

  int Type_cal_equilibre() const { return type_cal_equilibre; }
  // File and line of the type_cal_equilibre= record read (empty when none was).
  const std::string& Lieu_type_cal_equilibre() const { return lieu_type_cal_equilibre; }
  double Pas_de_temps() const { return pas_de_temps; }

 protected:
  // For the schemes of the same family: the base of type type, nothing read.
  AlgoriDynaExpli(EnumTypeCalcul type, const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                  const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // What ended a pass.
  enum Etat_passe
  {
    PASSE_RESOLUE,   // the accelerations are solved into acceleration_tdt
    PASSE_ECHEC,     // a force assembly failed
    PASSE_STATIQUE   // the static equilibrium is reached
  };
  // With the nodes at t+dt holding the state of the pass: the linear conditions at t+dt,
  // the contact search and forces (contact_actif), the internal and external forces, the
  // numerical viscosity C V (V: vitesse, or V_t when null), the conditions, the static test
  // (test_statique) and the solve M acceleration_tdt = residu. arret_residu: the residual
  // criterion of option 2.
  Etat_passe Resout_passe(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, LesLoisDeComp*, Charge*,
                           LesCondLim*, LesContacts*, bool contact_actif, bool affichage_increment,
                           bool& premier_calcul, bool test_statique, bool& arret_residu, double max_delta_X,
                           bool zero, const Vecteur* vitesse = nullptr);
  // Commits the step: t+dt into t at the nodes, in contact and in the base (when compte),
  // then, when compte, the blocked set, the recoveries, the restart record, the output and
  // the increment counter.
  void Valide_pas(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, LesLoisDeComp*,
                  DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, bool contact_actif, bool compte);
  // The reactions, the linear conditions (contact ones: conditions_contact, may be null)
  // and the blocked values on the residual; max_reaction the largest reaction, shown when
  // affiche. True when the linear conditions changed the axes of the mass.
  bool Conditions_du_residu(LesMaillages*, LesReferences*, LesCondLim*, LesContacts*, const Nb_assemb& casG,
                            std::list<Condilineaire>* conditions_contact, bool affiche, double& max_reaction);
  // M acceleration_tdt = residu, through a full solve when modif; the marks of the
  // conditions and of the contact cleared.
  void Resout_accelerations(LesCondLim*, LesContacts*, const Nb_assemb& casG, bool modif);
  // The accelerations of the state at t solved from its forces (a pass at the positions of
  // t, contact forces included, at the time of t), written to the nodes at t and t+dt; the
  // held unknowns keep theirs. For a scheme taking over a state whose accelerations are
  // not in balance with it (accelerations_a_equilibrer); false when a force could not be
  // computed.
  bool Equilibre_accelerations_de_t(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, LesLoisDeComp*,
                                    Charge*, LesCondLim*, LesContacts*, bool& premier_calcul);
  // Start of a pass: normals, forces at t and user variables to the nodes, statistics.
  void Debut_passe(LesMaillages*, LesReferences*, VariablesExporter*, LesLoisDeComp*);
  // Zeroes the force vectors of the pass and the reactions at the nodes.
  void Zero_forces(LesMaillages* lesMail);
  // Called by Valide_pas on a committed step, before its recoveries and output: a scheme
  // whose forces of the step are not those of the state reached evaluates them there
  // (nothing here).
  virtual void Etat_ecrit_du_pas(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, LesLoisDeComp*,
                                 DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, bool /*dernier*/)
  {
  }
  // After the output of a committed step: what Etat_ecrit_du_pas put in the meshes for it
  // alone is taken back (nothing here).
  virtual void Apres_sortie_du_pas(LesMaillages*) {}
  // The step after the loop: a step left uncommitted is taken back, the increment counter
  // names the last one committed, a failure or a bound of the loading is reported.
  void Fin_boucle(Charge* charge, bool avance_non_validee, bool decompte, int fin_chargement);
  Vecteur vitesse_a_tMoinsUnDemi;           // V(t - dt/2), variants 1 and 2
  Vecteur vitesse_intermediaire;            // V(t + dt/2); variant 3: V(t+dt) after kinetic damping
  double pas_de_temps = 0.;                 // dt
  double inverse_pas = 0.;                  // 1/dt (1e7 during a zero step)
  double demi_pas = 0.;                     // dt/2
  double demi_pas_carre = 0.;               // dt^2/2
  int type_cal_equilibre = 3;               // equilibrium variant 1, 2 or 3
  std::string lieu_type_cal_equilibre;      // "fichier ... ligne ..." of its record
  Assemblage* Ass_X = nullptr;              // owned: positions
  Assemblage* Ass_V = nullptr;              // owned: velocities
  Assemblage* Ass_G = nullptr;              // owned: accelerations
  int cas_combinaison_ddl = 0;              // 1 once initialised: X, V, GAMMA together
  int cas_ddl_bloques = 0;                  // 1 once initialised
  bool avec_remontee = false;               // nodal recoveries set up
  bool apres_reprise = false;               // just restarted, until the first step after it
  OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::PREMIER_INCRE;
  int compteur_passes = 0;                  // passes of the current call of the loop
  bool accelerations_a_refaire = false;     // the next call starts with a pass at zero step
  bool suite_du_meme_schema = false;        // the next call goes on from another part's step
  Vecteur forces_internes, forces_externes, residu, forces_contact;
  Vecteur X_bloques, V_bloques, gamma_bloques, V_demi_bloques;  // per record of ddl_bloques
  Vecteur forces_viscosite_num;             // C V
  Vecteur vitesse_viscosite;                // V of C V: V(t) + dt/2 a(t) (central differences), V(t) (Chung-Lee)
  std::list<LesCondLim::Gene_asso> ddl_bloques;  // imposed dofs with their three positions
  Tableau<Nb_assemb> cas_assemblage;        // X, V, GAMMA
  Tableau<Enum_ddl> ddl_principaux;         // X1, V1, GAMMA1
  Mat_abstraite* matrice_masse = nullptr;   // owned: solved, with the conditions
  Mat_abstraite* matrice_masse_reference = nullptr;  // owned: as assembled
  Mat_abstraite* matrice_viscosite = nullptr;        // owned: numerical damping C

 private:
  void Libere();

 protected:
  // Step coefficients from pas_de_temps.
  virtual void Coefficients_du_pas();
  // The three assembly cases (created when absent) numbered over the same nodes; the
  // number of position unknowns, equal to those of velocities and accelerations.
  int Cases_assemblage(LesMaillages* lesMail, LesCondLim* lesCondLim, bool nouveaux);
  // Rebuilds ddl_bloques and sizes the blocked-value vectors at time temps.
  void Indices_bloques(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim, double temps);
  // The solved mass from the reference, blocked conditions imposed, prepared when no
  // linear condition exists (or always when prepare_toujours).
  void Masse_conditionnee(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                          bool prepare_toujours);
  // Initialisation shared by the variants (variants 1 and 2: historique).
  void Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                      VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                      Resultats*, bool historique);
  // The sub-types asked after the calculation, or without it.
  void Sous_types(Enum_dure temps, LesMaillages*, LesReferences*, DiversStockage*, Charge*, LesCondLim*,
                  LesContacts*, Resultats*);
  // Kinetic energy 1/2 V M V with the reference mass.
  double Energie_cinetique(const Vecteur& V);
  // A loop left before the final time by a failure: the message and the exit code.
  void Signale_echec(const Charge& charge);
  bool echec_assemblage = false;            // a force assembly failed in the last loop
  bool etat_non_fini = false;               // that failure: a step whose state is not finite
  // the states of the step before that the restart put back (names of Etats_pas_precedent)
  std::vector<std::string> etats_repris;

 private:
  // The time loop of the historical variants; zero_initial: variant 2.
  void Boucle_historique(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                         Resultats*, bool zero_initial);
};

#endif
