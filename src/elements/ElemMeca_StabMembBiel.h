#ifndef ELEMMECA_STABMEMBBIEL_H
#define ELEMMECA_STABMEMBBIEL_H

// The per-element record of the transverse stabilisation of membranes and bars: the kind,
// the intensity factor (a value or a function), the bounding parameters and the forces and
// energies at t+dt and at t, one entry per integration point (element-normal kinds) or per
// node (nodal-normal kinds). Reached from the element through its pt_StabMembBiel (owned).

#include <iosfwd>
#include <string>

#include "containers/Tableau.h"
#include "elements/ElemMeca.h"
#include "enums/Enum_StabMembraneBiel.h"
#include "frame/ConstMath.h"

class Fonction_nD;
class LesFonctions_nD;

class ElemMeca::StabMembBiel
{
 public:
  // All defaults, empty tables.
  StabMembBiel() = default;
  // The four tables sized n (entries 0).
  explicit StabMembBiel(int n);
  // gamma_val := gamma, empty tables, owned copies of the names that are given (non null).
  explicit StabMembBiel(double gamma, const std::string* nom_gamma = nullptr, const std::string* nom_ponder = nullptr);
  // Every field but force_a_calculer; the functions are shared, the names copied.
  StabMembBiel(const StabMembBiel& a);
  StabMembBiel& operator=(const StabMembBiel& a);
  ~StabMembBiel();

  // The four tables resized to n (new entries 0).
  void Change_nb_pti(int n);
  // The tables at t+dt become those at t (accepted increment), or the reverse (restart of
  // the increment).
  void TdtversT();
  void TversTdt();
  // Resolves the function names held whose pointer is null (stops on an unknown name).
  void Complete_StabMembBiel(LesFonctions_nD* lesFonctionsnD);

  // ---- accessors
  Enum_StabMembraneBiel& Type_stabMembrane() { return type_stabMembrane; }
  Enum_StabMembraneBiel Type_stabMembrane() const { return type_stabMembrane; }
  bool& Aa_calculer() { return force_a_calculer; }
  bool Aa_calculer() const { return force_a_calculer; }
  double& Valgamma() { return gamma_val; }
  Fonction_nD* Pt_fct_gamma() const { return fct_nD_gamma; }
  const std::string* Nom_fct_gamma() const { return nom_fct_gamma; }
  const std::string* Nom_fct_ponder_Ft() const { return nom_fct_ponder_Ft; }
  double& Stab_ref() { return raideur_ref; }
  int Taille() const { return F_StabMembBiel.Taille(); }
  int Affichage_stabilisation() const { return niveau_affichage; }
  bool Gestion_maxi_mini() const { return limitation_active; }
  double Beta() const { return coef_beta; }
  double F_mini() const { return force_mini; }
  double D_maxi() const { return deplac_maxi; }
  bool Activite_en_explicite() const { return actif_en_explicite; }
  Fonction_nD* Pt_fct_ponder_Ft() const { return fct_nD_ponder_Ft; }
  void Change_pt_fct_gamma(Fonction_nD* f) { fct_nD_gamma = f; }
  void Change_affichage_stabilisation(int n) { niveau_affichage = n; }
  void Change_gestion_maxi_mini(bool b) { limitation_active = b; }
  void Change_beta(double b) { coef_beta = b; }
  void Change_f_mini(double f) { force_mini = f; }
  void Change_d_maxi(double d) { deplac_maxi = d; }
  void change_activite_en_explicite(bool b) { actif_en_explicite = b; }
  void Change_pt_fct_ponder_Ft(Fonction_nD* f) { fct_nD_ponder_Ft = f; }
  // Entry i of the force or energy table at t+dt or at t.
  double& FF_StabMembBiel(int i) { return F_StabMembBiel(i); }
  double& FF_StabMembBiel_t(int i) { return F_StabMembBiel_t(i); }
  double& EE_StabMembBiel(int i) { return E_StabMembBiel(i); }
  double& EE_StabMembBiel_t(int i) { return E_StabMembBiel_t(i); }
  double FF_StabMembBiel(int i) const { return F_StabMembBiel(i); }
  double EE_StabMembBiel(int i) const { return E_StabMembBiel(i); }
  // Sums of the energy tables at t+dt and at t.
  double EE_total_StabMembBiel() const;
  double EE_total_StabMembBiel_t() const;

  // ---- restart record
  // cas 1: kind, intensity, activity, weighting and bounding parameters; cas 2: the force
  // and energy tables at t+dt. Another case stops.
  void Ecriture_bas_inf(std::ostream& sort, int cas) const;
  // Reads them back. cas 1 leaves the named functions null until Complete_StabMembBiel.
  // cas 2: nb_attendu (when >= 0) is the table size the element expects; a record of
  // another size stops with a message before anything is sized.
  void Lecture_bas_inf(std::istream& ent, int cas, int nb_attendu = -1);

 private:
  Enum_StabMembraneBiel type_stabMembrane = STABMEMBRANE_BIEL_NON_DEFINIE;  // kind
  bool force_a_calculer = false;    // the intensity is recomputed at this evaluation
  double gamma_val = 0.;            // factor, or the last intensity with a function
  Fonction_nD* fct_nD_gamma = nullptr;      // function of the factor; not owned
  double raideur_ref = 1.0;         // reference stiffness of the last recomputation
  bool actif_en_explicite = true;   // active in the explicit algorithms
  Fonction_nD* fct_nD_ponder_Ft = nullptr;  // weighting of the force at t; not owned
  int niveau_affichage = 0;         // print level of the stabilisation (0: the global one)
  bool limitation_active = false;   // bounding by the external force and the displacement
  double coef_beta = 1.0;           // fraction of the external normal force allowed
  double force_mini = ConstMath::petit;  // external force under which the displacement bound acts
  double deplac_maxi = 1000.0;      // acceptable normal displacement
  Tableau<double> F_StabMembBiel;   // forces at t+dt
  Tableau<double> F_StabMembBiel_t; // forces at t
  Tableau<double> E_StabMembBiel;   // energies at t+dt
  Tableau<double> E_StabMembBiel_t; // energies at t
  std::string* nom_fct_gamma = nullptr;      // name of the factor's function; owned
  std::string* nom_fct_ponder_Ft = nullptr;  // name of the weighting function; owned
};

#endif
