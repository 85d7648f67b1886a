#ifndef CHARGE_H
#define CHARGE_H

// Manager of the external loads of a calculation. This part holds the load schedule: the
// load-application type read from the typecharge section decides how the time and the load
// factor evolve from increment to increment (start, step, step back, end test), through
// the control parameters of the running algorithm.
//
// One object per run, owned by the project; never copied.

#include <map>
#include <string>
#include <vector>

#include "assembly/Assemblage.h"
#include "blocks/BlocCharge.h"
#include "blocks/BlocDdlLim.h"
#include "blocks/BlocScalVecTypeCharge.h"
#include "conditions/Charge_hydro.h"
#include "conditions/PTorseurPonct.h"
#include "containers/Tableau.h"
#include "frame/Temps_CPU_KVpp.h"
#include "geometry/Coordonnee.h"

class Courbe1D;
class LesCourbes1D;
class LesFonctions_nD;
class LesReferences;
class ParaAlgoControle;
class UtilLecture;

class Charge
{
 public:
  // TYPE1 with T = 1, no curve, factor and saved values 0, strict final time; the control
  // parameters and the schedule functions stay unset until the schedule starts.
  Charge();
  // Deletes the curve when it was defined in the typecharge record.
  ~Charge();
  Charge(const Charge&) = delete;
  Charge& operator=(const Charge&) = delete;

  // ---- reading and display of the type ------------------------------------------------

  // Reads the typecharge section standing at the current place of the command file; without
  // it the defaults stay and nothing is consumed. Errors throw UtilLecture::ErrNouvelleDonnee.
  void Lecture2(UtilLecture& entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD);
  // Prints the load-application type.
  void Affiche2() const;

  // ---- load schedule ---------------------------------------------------------------------

  // Takes pa as the control parameters, selects the four schedule functions of the type,
  // sets the factor to 0 and starts the schedule; an unknown type stops the run.
  void Debut_calendrier(ParaAlgoControle& pa);
  // One step of time and load factor; true when the step length was set by the schedule.
  bool Avance();
  // Back to the state before the last step (the time step stays); with true the try
  // counter is decreased by 1.
  void Precedant(bool exacte);
  // End of loading: 0 go on, 1 final time (or last curve point) reached, 2 too many
  // increments (icharge > MAXINCRE), 3 too many tries. With affichage the reason is printed.
  int Fin(const int& icharge, bool affichage);
  // Whether the tries made reach MAX_ESSAI_INCRE, whatever the time (Fin answers 1 first
  // at the final time, even that of a try that failed).
  bool Essais_epuises() const;
  // One more try of the current increment, made without a new step (a contact
  // re-analysis that repeats the same increment).
  void Compte_essai() { compteur_essai_increment++; }
  // The tries counted so far, and the count put back (a pass of a combination that is not
  // validated counts none).
  int Nb_essais() const { return compteur_essai_increment; }
  void Remet_nb_essais(int n) { compteur_essai_increment = n; }
  // Divides the time step by facteur; false (step unchanged) when the new step is outside
  // the bounds, below the floor (ParaAlgoControle::Deltat_plancher) or lost in the rounding
  // of the current time.
  bool Diminue_inc_charge(double facteur);
  // Multiplies the time step by facteur, held at the bound it passes.
  bool Augmente_inc_charge(double facteur);

  // Increment of the factor over the step, by which the imposed values advance; the first
  // step also gives the factor of the start (TYPE3, or TYPE5 from a point above 0).
  double MultCharge() const { return multi; }
  double IntensiteCharge() const { return coeff; }  // current load factor
  // The load factor at the start of the current step as its type defines it there: TYPE3's
  // 1 from the first increment on, TYPE4's curve at that time; else the factor reached then.
  double Intensite_debut_du_pas() const;
  double Temps_courant() const;                     // current time
  double Increment_de_Temps() const;                // current time step
  // 1: the last step is not cut to land on the final time.
  void Change_temps_fin_non_stricte(int methode) { temps_fin_non_stricte = methode; }
  // Control parameters used from now on (not owned).
  void ChangeParaAlgoControle(ParaAlgoControle& pa) { paAlgo = &pa; }
  // CPU counter of the load computations.
  const Temps_CPU_KVpp& Temps_cpu_chargement() const { return temps_cpu_chargement; }

  // ---- load blocks: reading, display, restart -----------------------------------------

  // The fluid load data, under the names the load blocks use.
  using PHydro = ::PHydro;
  using PHydrodyna = ::PHydrodyna;

  // Reads the charges section when the current record (or the first record holding a
  // section keyword from there) holds "charges"; otherwise nothing is consumed. Blocks are
  // appended to the tables of their kinds, in file order; the torsor work tables are
  // sized to the torsor blocks. Errors print their message and throw
  // UtilLecture::ErrNouvelleDonnee(-1); the tables are then as before the call. With the
  // meshes, each block's reference is also checked against the kinds of its elements.
  void Lecture1(UtilLecture& entreePrinc, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                LesFonctions_nD& lesFonctionsnD, const class LesMaillages* lesMail = nullptr);
  // Loads from external data flows: no such format, nothing is done.
  void LectureDonneesExternes(UtilLecture& entreePrinc, LesReferences& lesRef, int cas, const std::string& nom);
  // Affiche1 then Affiche2.
  void Affiche() const;
  // Prints the load blocks of every non-empty kind.
  void Affiche1() const;
  // Restart record: cas 1 the blocks, the type and its curve; cas 2 the schedule state.
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  // Reads what Ecriture_base_info wrote. Cas 1 replaces the tables and the type and binds
  // the curves of the fluid loads; a failure stops the run (Sortie(1)).
  void Lecture_base_info(std::istream& entr, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                         LesFonctions_nD& lesFonctionsnD);

  // Block tables, one per load kind, and the torsor work tables (used by the assembly).
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > >& TabFvol() { return tabFvol; }
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > >& TabFsurfac() { return tabFsurfac; }
  Tableau<BlocCharge<BlocDdlLim<BlocIntensite> > >& TabPresUnif() { return tabPresUnif; }
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > >& TabPonctuel() { return tabPonctuel; }
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > >& TabPresUniDir() { return tabPresUniDir; }
  Tableau<BlocCharge<BlocDdlLim<PHydro> > >& TabPHydro() { return tabPHydro; }
  Tableau<BlocCharge<BlocDdlLim<PHydrodyna> > >& TabPHydrodyna() { return tabPHydrodyna; }
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > >& TabFlineique() { return tabFlineique; }
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > >& TabFlineiqueSuiv() { return tabFlineiqueSuiv; }
  Tableau<BlocCharge<BlocDdlLim<PTorseurPonct> > >& TabTorseurPonct() { return tabTorseurPonct; }
  Tableau<Tableau<Coordonnee> >& Tab_P_i_TorseurPonct() { return tab_P_i_TorseurPonct; }
  Tableau<Tableau<Coordonnee> >& Tab_F_i_TorseurPonct() { return tab_F_i_TorseurPonct; }

  // Whether some load follows the deformation (PRESSION, PRESSDIR, PHYDRO, P_HYDRODYNA,
  // LINEIC_SUIVEUSE): its stiffness is not symmetric.
  bool Avec_chargement_suiveur() const;

  // ---- initialisation of the loads and external loads ------------------------------------
  // (types named "class X" here are only used through pointers and references)

  // Texts of the refusal of a reference of the wrong kind (texte2 and cas may be null);
  // element names the element at fault when the refusal comes from its kind.
  struct Texte_refus
  {
    const char* texte1;
    const char* texte2;
    const char* cas;
    std::string element;
    // texte1, element, texte2: what follows the reference's name.
    std::string Texte() const;
  };
  // Whether ref is of the kind a load of kind mot (one of the ten keywords) takes in the
  // current dimension and, given the meshes, whether the model can carry it: the dimensions
  // the kind exists in and the kinds of the elements ref names. When it is not, refus gets
  // the texts of the message.
  static bool Reference_admise(const std::string& mot, const class Reference& ref, Texte_refus& refus,
                               const class LesMaillages* lesMail = nullptr);

  // Prepares a calculation: starts the schedule (Debut_calendrier), checks every block
  // against its reference (kind, faces or edges of the elements, size of a field), binds
  // the window functions of every block, the curves of the fluid loads (also for blocks
  // read back from a restart record), the torsors' functions and centre nodes, and sizes
  // the torsor work tables. Every failure stops the run (Sortie(1)) after its message.
  void Initialise(class LesMaillages* lesMail, LesReferences* lesRef, ParaAlgoControle& pa, LesCourbes1D& lesCourbes,
                  const LesFonctions_nD& lesFonctions);
  // Adds the loads of the current time to vecglob (and, when pa asks for the variation of
  // the external loads, the stiffness of the loads that follow the deformation to matglob,
  // through assembMat called on assemb: its symmetric or non-symmetric form) at the
  // positions of the case of assemb. The element records of applied loads are zeroed
  // first. False after a failure (message printed; vecglob and matglob partly assembled).
  bool ChargeSMembreRaideur_Im_mecaSolid(Assemblage& assemb, class LesMaillages* lesMail, LesReferences* lesRef,
                                         class Vecteur& vecglob, class Mat_abstraite& matglob,
                                         Assemblage_matrice assembMat, const ParaAlgoControle& pa,
                                         LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD);
  // The same for an explicit step: right-hand side only, loads at t+dt.
  bool ChargeSecondMembre_Ex_mecaSolid(Assemblage& assemb, class LesMaillages* lesMail, LesReferences* lesRef,
                                       class Vecteur& vecglob, const ParaAlgoControle& pa, LesCourbes1D* lesCourbes1D,
                                       LesFonctions_nD* lesFonctionsnD);

  // ---- command templates of the interactive builder
  // Console dialogue writing the charges section, one load line per answer, to the command
  // file being built; ends on f, 0, an empty answer or the end of input.
  void Info_commande_LesCharges1(UtilLecture& entreePrinc);
  // The typecharge section is not offered: prints a notice and writes nothing.
  void Info_commande_LesCharges2(UtilLecture& entreePrinc);

 private:
  std::string nomtypeCharge;       // "TYPE1" to "TYPE7"
  Tableau<double> tabType;         // parameters of the type
  Courbe1D* courbeCharge;          // curve of TYPE4, TYPE5 (owned when courbePropre), else null
  bool courbePropre;               // the curve was defined in place and belongs here
  int num_pt_precedent_type5;      // TYPE5: curve point at the start of the step
  int num_pt_courant_type5;        // TYPE5: curve point reached by the step
  ParaAlgoControle* paAlgo;        // control parameters of the running algorithm (not owned)
  int compteur_essai_increment;    // number of tries of increments
  double multi;                    // increment of the load factor over the step
  double coeff;                    // current load factor
  double temps_sauve;              // time at the start of the last step
  double multi_sauve;              // multi before the last step
  double coeff_sauve;              // coeff before the last step
  double reste_depart;             // factor of the start not yet given by a step to multi
  double reste_depart_sauve;       // reste_depart before the last step
  int temps_fin_non_stricte;       // 1: last step not cut at the final time
  Temps_CPU_KVpp temps_cpu_chargement;  // CPU time of the load computations

  void (Charge::*PtDebut)();
  bool (Charge::*PtAvance)();
  void (Charge::*PtPrecedent)();
  int (Charge::*PtFin)(const int&, bool);

  // Schedule functions, one family per type.
  void Debut1();
  void Debut2();
  void Debut3();
  void Debut4();
  void Debut5();
  void Debut6();
  void Debut7();
  bool Avance1();
  bool Avance2();
  bool Avance3();
  bool Avance4();
  bool Avance5();
  bool Avance6();
  bool Avance7();
  void Precedent1();
  void Precedent2();
  void Precedent3();
  void Precedent4();
  void Precedent5();
  void Precedent6();
  void Precedent7();
  int Fin1(const int& icharge, bool affichage);
  int Fin2(const int& icharge, bool affichage);
  int Fin3(const int& icharge, bool affichage);
  int Fin4(const int& icharge, bool affichage);
  int Fin5(const int& icharge, bool affichage);
  int Fin6(const int& icharge, bool affichage);
  int Fin7(const int& icharge, bool affichage);

  // Helpers shared by the families.
  void Pose_temps(double t);                     // sets and publishes the current time
  void Sauve_etat();                             // saves time, multi, coeff and reste_depart
  bool Pas_vers(double& t_nouveau);              // time step of TYPE1 to TYPE4 (points 2-4)
  void Precedent_commun();                       // back to the saved state
  int Fin_commun(const int& icharge, bool affichage);
  void Verif_calendrier() const;                 // stops when the schedule is not started
  void Pas_type5(double x, double d, bool debut);  // checks and sets a TYPE5 step to time x
  void Lecture_type_illisible(const std::string& quoi, const UtilLecture& entreePrinc);  // reading error of a number

  // ---- load blocks
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > > tabFvol;           // volume forces (VOLUMIQUE)
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > > tabFsurfac;        // surface force densities (UNIFORME)
  Tableau<BlocCharge<BlocDdlLim<BlocIntensite> > > tabPresUnif;    // pressures (PRESSION)
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > > tabPonctuel;       // point forces on nodes (PONCTUELLE)
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > > tabPresUniDir;     // follower surface forces (PRESSDIR)
  Tableau<BlocCharge<BlocDdlLim<PHydro> > > tabPHydro;             // hydrostatic pressures (PHYDRO)
  Tableau<BlocCharge<BlocDdlLim<PHydrodyna> > > tabPHydrodyna;     // hydrodynamic loads (P_HYDRODYNA)
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > > tabFlineique;      // line force densities (LINEIQUE)
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > > tabFlineiqueSuiv;  // follower line densities (LINEIC_SUIVEUSE)
  Tableau<BlocCharge<BlocDdlLim<PTorseurPonct> > > tabTorseurPonct;  // point torsors (TORSEUR_PONCT)
  // per kind of load, the place (", fichier <file> ligne <line>") of each block's first
  // record, in the order of its table; empty for blocks not read from a command file
  std::map<std::string, std::vector<std::string> > lieux_blocs;
  // The place of block i of the kind mot, or "" when it is not known.
  std::string Lieu_bloc(const std::string& mot, int i) const;
  Tableau<Tableau<Coordonnee> > tab_P_i_TorseurPonct;  // per torsor block: positions of its nodes (work)
  Tableau<Tableau<Coordonnee> > tab_F_i_TorseurPonct;  // per torsor block: nodal forces of the torsor (work)
  Tableau<Tableau<Coordonnee> > tab_P0_i_TorseurPonct;  // per torsor block: initial positions of its nodes (work)

  // Binds the curves of the fluid load blocks; false after the message of the failing kind.
  bool Lie_courbes_hydro(LesCourbes1D& lesCourbes1D);

  // ---- initialisation of the loads and external loads
  // Both assemblies; matglob and assembMat null in an explicit step.
  bool Efforts_externes(bool implicite, Assemblage& assemb, class LesMaillages* lesMail, LesReferences* lesRef,
                        class Vecteur& vecglob, class Mat_abstraite* matglob, Assemblage_matrice assembMat,
                        const ParaAlgoControle& pa, LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD);
};

#endif
