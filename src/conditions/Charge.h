#ifndef CHARGE_H
#define CHARGE_H

// Manager of the external loads of a calculation. This part holds the load schedule: the
// load-application type read from the typecharge section decides how the time and the load
// factor evolve from increment to increment (start, step, step back, end test), through
// the control parameters of the running algorithm.
//
// One object per run, owned by the project; never copied.

#include <string>

#include "containers/Tableau.h"
#include "frame/Temps_CPU_KVpp.h"

class Courbe1D;
class LesCourbes1D;
class LesFonctions_nD;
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
  // Divides the time step by facteur; false (step unchanged) when outside the bounds.
  bool Diminue_inc_charge(double facteur);
  // Multiplies the time step by facteur, held at the bound it passes.
  bool Augmente_inc_charge(double facteur);

  double MultCharge() const { return multi; }      // increment of the factor over the step
  double IntensiteCharge() const { return coeff; }  // current load factor
  double Temps_courant() const;                     // current time
  double Increment_de_Temps() const;                // current time step
  // 1: the last step is not cut to land on the final time.
  void Change_temps_fin_non_stricte(int methode) { temps_fin_non_stricte = methode; }
  // Control parameters used from now on (not owned).
  void ChangeParaAlgoControle(ParaAlgoControle& pa) { paAlgo = &pa; }
  // CPU counter of the load computations.
  const Temps_CPU_KVpp& Temps_cpu_chargement() const { return temps_cpu_chargement; }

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
  void Sauve_etat();                             // saves time, multi and coeff
  bool Pas_vers(double& t_nouveau);              // time step of TYPE1 to TYPE4 (points 2-4)
  void Precedent_commun();                       // back to the saved time, multi and coeff
  int Fin_commun(const int& icharge, bool affichage, bool essai_large);
  void Verif_calendrier() const;                 // stops when the schedule is not started
  void Pas_type5(double x, double d, bool debut);  // checks and sets a TYPE5 step to time x
  void Lecture_type_illisible(const std::string& quoi);  // reading error of a number
};

#endif
